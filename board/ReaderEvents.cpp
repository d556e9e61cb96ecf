/*
 * Stands in Qt's accessibility update chain while boards are watched, and drops, delays or passes
 * on each event. A focus event for a board's view is swallowed and answered one event loop pass
 * later with a new one naming the cell or menu bar item. What is passed on goes through forward()
 * to the handler found at installation.
 */
#include "ReaderEvents.h"

#include "PieceGrid.h"
#include "controls/ReaderHandlers.h"

#include <QAccessible>
#include <QMainWindow>
#include <QMenuBar>
#include <QTimer>
#include <QWidget>

QList<QPointer<PieceGrid>> ReaderEvents::boards_;
QAccessible::UpdateHandler ReaderEvents::previous_ = nullptr;

void ReaderEvents::watch(PieceGrid* board)
{
    // Installing again for a second board would return update() itself as the previous handler,
    // and forward() would then call it without end.
    if (boards_.isEmpty())
        previous_ = QAccessible::installUpdateHandler(&ReaderEvents::update);
    boards_.append(board);
}

void ReaderEvents::forget(PieceGrid* board)
{
    boards_.removeAll(board);
    // Boards already destroyed leave null pointers, which would keep the list from becoming empty.
    boards_.removeAll(nullptr);
    if (!boards_.isEmpty())
        return;
    // Handlers installed later stay; only this one steps out of the chain.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(previous_);
    if (current != &ReaderEvents::update)
        QAccessible::installUpdateHandler(current);
}

PieceGrid* ReaderEvents::boardOf(QObject* object)
{
    for (const QPointer<PieceGrid>& board : boards_)
        if (board && board->view() == object)
            return board;
    return nullptr;
}

bool ReaderEvents::renamedInHiddenWindow(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::NameChanged && event->type() != QAccessible::DescriptionChanged)
        return false;
    // An event without a widget gives null here and is passed on.
    const auto* widget = qobject_cast<QWidget*>(event->object());
    return widget && !widget->window()->isVisible();
}

void ReaderEvents::update(QAccessibleEvent* event)
{
    if (renamedInHiddenWindow(event))
        return;
    // A negative child means the view itself; an event already naming a child, such as cell 5,
    // goes straight through.
    if (event->type() == QAccessible::Focus && event->child() < 0)
        if (PieceGrid* board = boardOf(event->object())) {
            QPointer<PieceGrid> guard(board);
            QTimer::singleShot(0, board, [guard] { tellCursorCell(guard); });
            return;
        }
    forward(event);
}

void ReaderEvents::tellCursorCell(const QPointer<PieceGrid>& board)
{
    if (!board || !board->view() || !board->view()->hasFocus())
        return;
    // The keys go to the window's menu bar while it highlights an item: that is where the
    // player is.
    const auto* window = qobject_cast<QMainWindow*>(board->view()->window());
    QMenuBar* bar = window ? window->menuBar() : nullptr;
    if (bar && bar->activeAction()) {
        QAccessibleEvent event(bar, QAccessible::Focus);
        // The child is the item's zero-based place among the bar's actions, so the third gives 2.
        event.setChild(int(bar->actions().indexOf(bar->activeAction())));
        forward(&event);
        return;
    }
    QAccessibleEvent event(board->view(), QAccessible::Focus);
    event.setChild(board->cursor());
    // Sent directly to forward(), so it does not pass through update() first.
    forward(&event);
}

void ReaderEvents::forward(QAccessibleEvent* event)
{
    ReaderHandlers::passOn(previous_, event);
}
