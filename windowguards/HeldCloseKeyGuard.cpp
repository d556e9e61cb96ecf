/*
 * Watches the whole application for windows closed by the window system and keeps a doubt open
 * while the keys held at that moment stay down. A timer looks at the keyboard only during a doubt.
 */
#include "HeldCloseKeyGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

HeldCloseKeyGuard::HeldCloseKeyGuard(QWidget& mainWindow, Platform& platform, QObject* parent)
    : QObject(parent), mainWindow_(mainWindow), platform_(platform)
{
    look_.setInterval(LookIntervalMs);
    connect(&look_, &QTimer::timeout, this, &HeldCloseKeyGuard::lookAgain);
    QCoreApplication::instance()->installEventFilter(this);
}

bool HeldCloseKeyGuard::isRepeatOfAnotherClose()
{
    // The timer's last look may be out of date, so the keyboard is read again before answering.
    if (closeInDoubt())
        lookAgain();
    return closeInDoubt();
}

void HeldCloseKeyGuard::otherWindowClosed()
{
    endDoubt();
    if (const std::optional<HeldKeys> held = platform_.keysHeldNow(); held && held->any()) {
        watched_ = *held;
        look_.start();
    }
}

void HeldCloseKeyGuard::lookAgain()
{
    const std::optional<HeldKeys> held = platform_.keysHeldNow();
    // Any watched key now up ends the doubt; extra keys do not matter. Watching 3 and 5 with 3 and
    // 7 held leaves 5, so it ends.
    if (!held || (watched_ & ~*held).any())
        endDoubt();
}

void HeldCloseKeyGuard::endDoubt()
{
    watched_.reset();
    look_.stop();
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
