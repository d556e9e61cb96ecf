#pragma once

// What the board's keys drive: a cursor on an N×N board that moves by rows and columns (it
// stops at the edges) or to a cell, and a click on the cell it is on.
class BoardCursor {
public:
    virtual ~BoardCursor() = default;

    virtual int size() const = 0;
    virtual int cursor() const = 0;
    virtual int cursorRow() const = 0;
    virtual int cursorColumn() const = 0;
    virtual void moveCursor(int rows, int columns) = 0;
    virtual void moveCursorTo(int row, int column) = 0;
    virtual void pressAtCursor() = 0;
};
