/*
 * Answers an assistive tool's questions about one cell by asking the grid when the question comes;
 * only the grid, the parent and the cell's number are kept here. A playable grid makes the cell a
 * focusable button with one press action, another grid makes it static text. text, rect, state and
 * doAction check isValid before they touch the grid, and a press goes back to PieceGrid::press
 * through the event queue.
 */
#include "CellAccessible.h"

#include "PieceGrid.h"
#include "core/GameState.h"
#include "core/TargetPatterns.h"
#include "words/ListenerMessages.h"


CellAccessible::CellAccessible(QAccessibleInterface* parent, PieceGrid* grid, int cell)
    : parent_(parent), grid_(grid), cell_(cell)
{
}

QString CellAccessible::nameFor(int row, int column, bool plus)
{
    return ListenerMessages::rowAndColumn(row, column) + ' ' + ListenerMessages::piece(plus);
}

QString CellAccessible::boardName(int row, int column, bool plus, bool matches)
{
    return nameFor(row, column, plus) + ' ' + ListenerMessages::rightness(matches);
}

QString CellAccessible::targetName(int row, int column, bool plus)
{
    return ListenerMessages::targetCell(row, column, plus);
}

bool CellAccessible::matchesTarget(int cell, bool plus)
{
    return TargetPatterns::cellMatches(cell, plus ? CellPlus : CellDiag);
}

// The QPointer turns null when the grid is destroyed, and the count follows the present board: on
// a 3×3 board cells 9 and up are invalid, and they become valid again when the board grows.
bool CellAccessible::isValid() const
{
    return grid_ && cell_ < grid_->cellCount();
}

bool CellAccessible::playable() const
{
    return grid_ && grid_->playable();
}

QObject* CellAccessible::object() const
{
    return nullptr;
}

QWindow* CellAccessible::window() const
{
    // parent_ is a plain pointer, so the parent must outlive the cell. GridAccessible keeps to
    // this by deleting its cells in its destructor.
    return parent_->window();
}

QList<QPair<QAccessibleInterface*, QAccessible::Relation>> CellAccessible::relations(QAccessible::Relation) const
{
    return {};
}

QAccessibleInterface* CellAccessible::focusChild() const
{
    return nullptr;
}

QAccessibleInterface* CellAccessible::childAt(int, int) const
{
    return nullptr;
}

QAccessibleInterface* CellAccessible::parent() const
{
    return parent_;
}

QAccessibleInterface* CellAccessible::child(int) const
{
    return nullptr;
}

int CellAccessible::childCount() const
{
    return 0;
}

int CellAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QString CellAccessible::text(QAccessible::Text t) const
{
    if (!isValid())
        return {};
    const PieceGrid* grid = grid_;
    const int n = grid->size();
    const bool plus = grid->showsPlus(cell_);
    // Row and column both count from 0: with n = 5, cell 7 is row 7 / 5 = 1 and column 7 % 5 = 2.
    if (t == QAccessible::Name)
        return playable() ? boardName(cell_ / n, cell_ % n, plus, matchesTarget(cell_, plus))
                          : targetName(cell_ / n, cell_ % n, plus);
    return {};
}

void CellAccessible::setText(QAccessible::Text, const QString&)
{
}

QRect CellAccessible::rect() const
{
    if (!isValid())
        return {};
    const QWidget* view = grid_->view();
    const QRect cell = grid_->cellRect(cell_);
    // Only the corner is mapped to the screen; the size is the same in both coordinate systems.
    return QRect(view->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::Role CellAccessible::role() const
{
    return playable() ? QAccessible::Button : QAccessible::StaticText;
}

QAccessible::State CellAccessible::state() const
{
    QAccessible::State s;
    if (!isValid()) {
        // Returning here keeps the lines below from using a grid that is gone.
        s.invalid = true;
        return s;
    }
    const PieceGrid* grid = grid_;
    s.invisible = !grid->view()->isVisible();
    if (playable()) {
        s.focusable = true;
        // The keyboard focus belongs to the view, not to a cell, so a cell counts as focused only
        // when the cursor is on it and the view has the focus.
        s.focused = grid->cursor() == cell_ && grid->view()->hasFocus();
    } else {
        s.readOnly = true;
    }
    return s;
}

void* CellAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast matters: the action interface is the second base and lies at another address than
    // the first, which a plain conversion of `this` to void* would give.
    if (type == QAccessible::ActionInterface && playable())
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList CellAccessible::actionNames() const
{
    return playable() ? QStringList{pressAction()} : QStringList{};
}

void CellAccessible::doAction(const QString& actionName)
{
    if (actionName != pressAction() || !isValid())
        return;
    // The reader waits for this call to answer; a move that opens a box (the completion
    // message) would keep it waiting until the box closed. The move runs once it has answered.
    QPointer<PieceGrid> grid = grid_;
    const int cell = cell_;
    // The lambda holds copies and not `this`, since this cell may be deleted before the queue
    // reaches it. With the grid as context, the call is dropped if the grid goes first.
    QMetaObject::invokeMethod(grid, [grid, cell] {
        if (grid)
            grid->press(cell);
    }, Qt::QueuedConnection);
}

QStringList CellAccessible::keyBindingsForAction(const QString& actionName) const
{
    return actionName == pressAction() && playable() ? QStringList{QStringLiteral("Space")} : QStringList{};
}
