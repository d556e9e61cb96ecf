#pragma once
#include <QAccessible>

// The chain of handlers that shape what screen readers are told: each passes an event on to
// the handler installed before it.
class ReaderHandlers {
public:
    // Passes `event` on to `previous`; with none, the event takes Qt's own way to the screen
    // reader.
    static void passOn(QAccessible::UpdateHandler previous, QAccessibleEvent* event);
};
