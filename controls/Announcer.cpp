#include "Announcer.h"

#include "AnnouncerAccessible.h"

#include <QTimer>

Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    setObjectName("Announcer");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
    AnnouncerAccessible::attach(this);
    QWidget::hide();
}

void Announcer::say(const QString& message)
{
    if (!window()->isVisible())
        return;
    message_ = message;
    QWidget::hide();
    // Hidden and shown again in one pass of the event loop would be heard once; each message
    // is shown from a fresh pass, and the last one said in a pass wins.
    if (!pending_) {
        pending_ = true;
        QTimer::singleShot(0, this, &Announcer::showMessage);
    }
}

void Announcer::showMessage()
{
    pending_ = false;
    if (!window()->isVisible())
        return;
    raise();
    QWidget::show();
    emit said(message_);
}
