#include "QuietCurrentEntry.h"

#include <QAbstractItemView>

QAbstractItemView* QuietCurrentEntry::view_ = nullptr;
QAccessible::UpdateHandler QuietCurrentEntry::previous_ = nullptr;

QuietCurrentEntry::QuietCurrentEntry(QAbstractItemView* view)
{
    view_ = view;
    previous_ = QAccessible::installUpdateHandler(&QuietCurrentEntry::update);
}

QuietCurrentEntry::~QuietCurrentEntry()
{
    QAccessible::installUpdateHandler(previous_);
    view_ = nullptr;
    previous_ = nullptr;
}

void QuietCurrentEntry::update(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus && view_ && event->object() == view_ && !view_->hasFocus())
        return;
    if (previous_) {
        previous_(event);
        return;
    }
    // With no handler before this one, the event takes Qt's own way to the screen reader.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
}
