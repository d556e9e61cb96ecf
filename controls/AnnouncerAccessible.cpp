#include "AnnouncerAccessible.h"

#include "Announcer.h"

AnnouncerAccessible::AnnouncerAccessible(Announcer* announcer)
    : QAccessibleWidget(announcer, QAccessible::Notification)
{
}

void AnnouncerAccessible::attach(Announcer* announcer)
{
    QAccessible::registerAccessibleInterface(new AnnouncerAccessible(announcer));
}

QString AnnouncerAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return static_cast<const Announcer*>(widget())->message();
    return QAccessibleWidget::text(t);
}
