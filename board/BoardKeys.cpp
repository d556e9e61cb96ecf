#include "BoardKeys.h"

#include "BoardCursor.h"

BoardKeys::BoardKeys(BoardCursor& grid, QObject* parent) : QObject(parent), grid_(grid)
{
}

bool BoardKeys::press(int key, Qt::KeyboardModifiers modifiers)
{
    // With Shift, a key that moves the cursor also clicks the cell it arrives at, so a move
    // costs one key; at an edge nothing moves and nothing is clicked.
    modifiers &= ~Qt::KeypadModifier;
    const int before = grid_.cursor();
    if (moves(key, modifiers & ~Qt::ShiftModifier)) {
        rowTyped_ = 0;
        if (modifiers & Qt::ShiftModifier && grid_.cursor() != before)
            grid_.pressAtCursor();
        return true;
    }
    // Other keys held with Alt or Ctrl belong to the menus and the desktop.
    if (modifiers & (Qt::AltModifier | Qt::ControlModifier))
        return false;
    if (digit(key))
        return true;
    rowTyped_ = 0;
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: grid_.pressAtCursor(); return true;
    case Qt::Key_H: emit hintAsked(); return true;
    case Qt::Key_D: emit differingAsked(); return true;
    case Qt::Key_T: emit targetAsked(); return true;
    case Qt::Key_S: emit settingsAsked(); return true;
    default: return false;
    }
}

// The arrows, Home and End within the row, Page Up and Page Down within the column, and with
// Ctrl Home and End the board's corners, as in any grid.
bool BoardKeys::moves(int key, Qt::KeyboardModifiers modifiers)
{
    const int last = grid_.size() - 1;
    if (modifiers == Qt::ControlModifier && (key == Qt::Key_Home || key == Qt::Key_End)) {
        key == Qt::Key_Home ? grid_.moveCursorTo(0, 0) : grid_.moveCursorTo(last, last);
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    switch (key) {
    case Qt::Key_Home: grid_.moveCursorTo(grid_.cursorRow(), 0); return true;
    case Qt::Key_End: grid_.moveCursorTo(grid_.cursorRow(), last); return true;
    case Qt::Key_PageUp: grid_.moveCursorTo(0, grid_.cursorColumn()); return true;
    case Qt::Key_PageDown: grid_.moveCursorTo(last, grid_.cursorColumn()); return true;
    case Qt::Key_Left: grid_.moveCursor(0, -1); return true;
    case Qt::Key_Right: grid_.moveCursor(0, 1); return true;
    case Qt::Key_Up: grid_.moveCursor(-1, 0); return true;
    case Qt::Key_Down: grid_.moveCursor(1, 0); return true;
    default: return false;
    }
}

// Two digits go to a cell by its row and column: "2" then "3" to row 2, column 3.
bool BoardKeys::digit(int key)
{
    if (key < Qt::Key_1 || key >= Qt::Key_1 + grid_.size())
        return false;
    const int number = key - Qt::Key_0;
    if (rowTyped_ == 0) {
        rowTyped_ = number;
        emit rowTyped(number);
    } else {
        grid_.moveCursorTo(rowTyped_ - 1, number - 1);
        rowTyped_ = 0;
    }
    return true;
}
