#pragma once
#include <QObject>

class BoardCursor;

// The board's keys, each named here once with what it does: the arrows, Home and End (with
// Ctrl, the board's corners), Page Up and Page Down, and two digits (row, then column) move
// the cursor, and with Shift a moving key clicks where it arrives; Space, Return and Enter
// click the cursor's cell; H asks for a hint, D for the count and the cells that still differ,
// T for the target's piece at the cursor, S for the settings. The board hands it every key
// pressed on it.
class BoardKeys : public QObject {
    Q_OBJECT
public:
    // Owned by `parent`, the view whose cursor it drives.
    BoardKeys(BoardCursor& grid, QObject* parent);

    // Does what the key does; false for a key that is not the board's.
    bool press(int key, Qt::KeyboardModifiers modifiers);

signals:
    void hintAsked();
    void differingAsked();
    void targetAsked();
    void settingsAsked();
    // A first digit was taken as the row of a jump; the column's digit follows.
    void rowTyped(int row);

private:
    bool moves(int key, Qt::KeyboardModifiers modifiers);
    bool digit(int key);

    BoardCursor& grid_;
    // The row a first digit named, waiting for the column's digit; 0 when none.
    int rowTyped_ = 0;
};
