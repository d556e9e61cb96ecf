#include "QuietCurrentEntry.h"

#include "controls/ReaderHandlers.h"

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
    ReaderHandlers::passOn(previous_, event);
}
