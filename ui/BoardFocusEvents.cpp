#include "BoardFocusEvents.h"

#include "PieceGrid.h"

#include <QAccessible>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>

QList<QPointer<PieceGrid>> BoardFocusEvents::boards_;

void BoardFocusEvents::watch(PieceGrid* board)
{
    if (boards_.isEmpty())
        QAccessible::installUpdateHandler(&BoardFocusEvents::update);
    boards_.append(board);
}

void BoardFocusEvents::forget(PieceGrid* board)
{
    boards_.removeAll(board);
    boards_.removeAll(nullptr);
    if (boards_.isEmpty())
        QAccessible::installUpdateHandler(nullptr);
}

PieceGrid* BoardFocusEvents::boardOf(QObject* object)
{
    for (const QPointer<PieceGrid>& board : boards_)
        if (board && board->view() == object)
            return board;
    return nullptr;
}

void BoardFocusEvents::update(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Focus && event->child() < 0)
        if (PieceGrid* board = boardOf(event->object())) {
            QPointer<PieceGrid> guard(board);
            QTimer::singleShot(0, board, [guard] { tellCursorCell(guard); });
            return;
        }
    forward(event);
}

void BoardFocusEvents::tellCursorCell(const QPointer<PieceGrid>& board)
{
    if (!board || !board->view() || !board->view()->hasFocus())
        return;
    // The keys go to the window's menu bar while it highlights an item: that is where the
    // player is.
    const auto* window = qobject_cast<QMainWindow*>(board->view()->window());
    QMenuBar* bar = window ? window->menuBar() : nullptr;
    if (bar && bar->activeAction()) {
        QAccessibleEvent event(bar, QAccessible::Focus);
        event.setChild(int(bar->actions().indexOf(bar->activeAction())));
        forward(&event);
        return;
    }
    QAccessibleEvent event(board->view(), QAccessible::Focus);
    event.setChild(board->cursor());
    forward(&event);
}

void BoardFocusEvents::forward(QAccessibleEvent* event)
{
    // Qt hands every event to the handler alone while one is installed; without it, the event
    // takes Qt's own way to the screen reader.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&BoardFocusEvents::update);
}
