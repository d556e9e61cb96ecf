#pragma once
#include <QAccessible>
#include <QList>
#include <QPointer>

class PieceGrid;

// Shapes what assistive tools are told, in one place, while a board is watched:
// - When a board takes the focus: the board widget itself is only the frame of its cells; the
//   cell under the cursor is what the player is on, so it is told as the focus instead. The
//   news waits one pass of the event loop and is dropped when the board no longer has the
//   focus by then, as when one menu closes and the next opens; while the window's menu bar
//   highlights an item, that item is told instead.
// - Names and descriptions changed inside a window that is not shown (the about box a deal
//   makes hidden) are not told: a reader meets that window afresh when it is shown.
class ReaderEvents {
public:
    static void watch(PieceGrid* board);
    static void forget(PieceGrid* board);
    // One event shaped and passed on to the handler before this one: Qt calls it for every
    // event while a reader listens (a test, with none listening, calls it itself).
    static void update(QAccessibleEvent* event);

private:
    static void forward(QAccessibleEvent* event);
    static PieceGrid* boardOf(QObject* object);
    static bool renamedInHiddenWindow(QAccessibleEvent* event);
    static void tellCursorCell(const QPointer<PieceGrid>& board);

    static QList<QPointer<PieceGrid>> boards_;
    // The handler that was in place before this one, which gets every event passed on.
    static QAccessible::UpdateHandler previous_;
};
