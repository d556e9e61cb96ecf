/*
 * An application-wide event filter notes which keys were down when the window system asked another
 * window to close. When the main window is asked in turn, the key timeline is searched for a
 * release between the two requests.
 */
#include "HeldCloseKeyGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

HeldCloseKeyGuard::HeldCloseKeyGuard(QWidget& mainWindow, Platform& platform, QObject* parent)
    : QObject(parent), mainWindow_(mainWindow), keys_(platform.keyTimeline())
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool HeldCloseKeyGuard::isRepeatOfAnotherClose()
{
    if (!keys_ || watched_.none())
        return false;
    const uint32_t asked = keys_->lastCloseRequest(uintptr_t(mainWindow_.winId()));
    if (keys_->releasedBetween(watched_, watchedSince_, asked)) {
        // One release ends the watch, so later requests are taken without a search until another
        // window closes.
        watched_.reset();
        return false;
    }
    return true;
}

void HeldCloseKeyGuard::otherWindowClosed(const QWidget& window)
{
    watched_.reset();
    if (!keys_)
        return;
    watchedSince_ = keys_->lastCloseRequest(uintptr_t(window.winId()));
    watched_ = keys_->heldAt(watchedSince_);
}

bool HeldCloseKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    // Only a close the window system asks for: the program's own closes are no key.
    if (event->type() == QEvent::Close && event->spontaneous()) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow() && widget != &mainWindow_)
            otherWindowClosed(*widget);
    }
    // The filter only observes: returning false lets the event go on to its window.
    return false;
}
