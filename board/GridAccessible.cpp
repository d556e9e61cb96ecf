/*
 * Shows a grid's view to assistive tools as a group with one child per cell. Children for MaxCells
 * are made once, and childCount limits which of them are reachable, so a change of board size
 * needs no new objects. The child index is the cell number, which PieceGrid also puts in its
 * events. Once the grid is gone, the queries answer empty, null, 0 or -1.
 */
#include "GridAccessible.h"

#include "CellAccessible.h"
#include "PieceGrid.h"
#include "words/ListenerMessages.h"

GridAccessible::GridAccessible(PieceGrid* grid)
    : QAccessibleWidget(grid->view(), QAccessible::Grouping), grid_(grid)
{
    for (int i = 0; i < MaxCells; ++i) {
        cells_[i] = new CellAccessible(this, grid, i);
        QAccessible::registerAccessibleInterface(cells_[i]);
    }
}

GridAccessible::~GridAccessible()
{
    // This call also deletes the cell object, so no delete follows.
    for (CellAccessible* cell : cells_)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cell));
}

void GridAccessible::attach(PieceGrid* grid)
{
    // Owned by Qt's accessibility cache from here on, and deleted with the view.
    QAccessible::registerAccessibleInterface(new GridAccessible(grid));
}

QString GridAccessible::text(QAccessible::Text t) const
{
    if (!grid_)
        return {};
    if (t == QAccessible::Name)
        return grid_->nameTold() ? grid_->name() : QString();
    if (t == QAccessible::Description && grid_->playable())
        // Told once, as the keys reach the board: each cell then says only where it is, its
        // piece and whether it matches.
        return ListenerMessages::boardKeys();
    return {};
}

int GridAccessible::childCount() const
{
    return grid_ ? grid_->cellCount() : 0;
}

QAccessibleInterface* GridAccessible::child(int index) const
{
    // The limit is the present board, not the array: on a 3×3 board child(9) is null although
    // cells_[9] exists.
    return index >= 0 && index < childCount() ? cells_[index] : nullptr;
}

int GridAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < childCount(); ++i)
        if (cells_[i] == child)
            return i;
    return -1;
}

QAccessibleInterface* GridAccessible::childAt(int x, int y) const
{
    // rect() is in screen coordinates, as x and y are.
    for (int i = 0; i < childCount(); ++i)
        if (cells_[i]->rect().contains(x, y))
            return cells_[i];
    return nullptr;
}

QAccessibleInterface* GridAccessible::focusChild() const
{
    if (!grid_ || !grid_->playable() || !grid_->view()->hasFocus())
        return nullptr;
    return child(grid_->cursor());
}
