#include "ReaderHandlers.h"

void ReaderHandlers::passOn(QAccessible::UpdateHandler previous, QAccessibleEvent* event)
{
    if (previous) {
        previous(event);
        return;
    }
    // Qt hands every event to the installed handler alone; with none for a moment, the event
    // takes Qt's own way.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
}
