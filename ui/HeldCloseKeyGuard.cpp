#include "HeldCloseKeyGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

HeldCloseKeyGuard::HeldCloseKeyGuard(QWidget& mainWindow, Platform& platform, QObject* parent)
    : QObject(parent), mainWindow_(mainWindow), platform_(platform)
{
    watch_.setInterval(WatchIntervalMs);
    connect(&watch_, &QTimer::timeout, this, &HeldCloseKeyGuard::lookAtKeys);
    QCoreApplication::instance()->installEventFilter(this);
}

bool HeldCloseKeyGuard::isRepeatOfAnotherClose()
{
    lookAtKeys();
    return watching();
}

void HeldCloseKeyGuard::otherWindowClosed()
{
    const std::optional<HeldKeys> held = platform_.heldKeys();
    watched_ = held ? *held : HeldKeys();
    if (watching())
        watch_.start();
}

bool HeldCloseKeyGuard::watchedStillHeld()
{
    const std::optional<HeldKeys> held = platform_.heldKeys();
    return held && (*held & watched_) == watched_;
}

void HeldCloseKeyGuard::lookAtKeys()
{
    if (watching() && !watchedStillHeld()) {
        watched_.reset();
        watch_.stop();
    }
}

bool HeldCloseKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    // Only a close the window system asks for: the program's own closes are no key.
    if (event->type() == QEvent::Close && event->spontaneous()) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow() && widget != &mainWindow_)
            otherWindowClosed();
    }
    return false;
}
