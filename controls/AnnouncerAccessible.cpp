/*
 * Answers a request for the name by reading the widget's "message" property at that moment, so
 * nothing here has to be updated when the message changes.
 */
#include "AnnouncerAccessible.h"

#include <QVariant>
#include <QWidget>

AnnouncerAccessible::AnnouncerAccessible(QWidget* announcer)
    : QAccessibleWidget(announcer, QAccessible::Notification)
{
}

void AnnouncerAccessible::attach(QWidget* announcer)
{
    QAccessible::registerAccessibleInterface(new AnnouncerAccessible(announcer));
}

QString AnnouncerAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return widget()->property("message").toString();
    return QAccessibleWidget::text(t);
}
