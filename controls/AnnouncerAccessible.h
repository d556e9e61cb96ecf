#pragma once
#include <QAccessibleWidget>

// What assistive tools see of an announcer: a notification whose name is the message the
// widget holds in its "message" property.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget* announcer);
    // Registers the interface for the widget; Qt's accessibility cache owns it from then on.
    static void attach(QWidget* announcer);

    QString text(QAccessible::Text t) const override;
};
