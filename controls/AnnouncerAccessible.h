#pragma once
#include <QAccessibleWidget>

class Announcer;

// What assistive tools see of an Announcer: a notification whose name is the message.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(Announcer* announcer);
    // Registers the interface for the widget; Qt's accessibility cache owns it from then on.
    static void attach(Announcer* announcer);

    QString text(QAccessible::Text t) const override;
};
