#pragma once
#include <QList>
#include <QPointer>

class PieceGrid;
class QAccessibleEvent;

// Shapes what assistive tools are told when a board takes the focus. The board widget itself
// is only the frame of its cells: the cell under the cursor is what the player is on, so it
// is told as the focus instead. The news waits one pass of the event loop and is dropped when
// the board no longer has the focus by then, as when one menu closes and the next opens; while
// the window's menu bar highlights an item, that item is told instead.
class BoardFocusEvents {
public:
    static void watch(PieceGrid* board);
    static void forget(PieceGrid* board);

private:
    static void update(QAccessibleEvent* event);
    static void forward(QAccessibleEvent* event);
    static PieceGrid* boardOf(QObject* object);
    static void tellCursorCell(const QPointer<PieceGrid>& board);

    static QList<QPointer<PieceGrid>> boards_;
};
