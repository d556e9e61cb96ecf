#include "HeldCloseKeyGuard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

HeldCloseKeyGuard::HeldCloseKeyGuard(QWidget& mainWindow, QObject* parent) : QObject(parent), mainWindow_(mainWindow)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool HeldCloseKeyGuard::isRepeatOfAnotherClose()
{
    if (!sinceOtherClosed_.isValid() || sinceOtherClosed_.elapsed() >= RepeatDelayMs)
        return false;
    sinceOtherClosed_.start();
    return true;
}

bool HeldCloseKeyGuard::eventFilter(QObject* watched, QEvent* event)
{
    // Only a close the window system asks for: the program's own closes are no key.
    if (event->type() == QEvent::Close && event->spontaneous()) {
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->isWindow() && widget != &mainWindow_)
            sinceOtherClosed_.start();
    }
    return false;
}
