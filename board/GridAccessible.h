#pragma once
#include <QAccessibleWidget>
#include <QPointer>
#include <array>

#include "core/GameState.h"

class CellAccessible;
class PieceGrid;

// What assistive tools see of a grid view: a named group whose children are its N×N cells
// (never the pictures behind them, never the cells beyond the board). Registered for the
// grid's view widget, so every query for that widget answers with it.
class GridAccessible : public QAccessibleWidget {
public:
    static void attach(PieceGrid* grid);

    PieceGrid* grid() const { return grid_; }

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

private:
    explicit GridAccessible(PieceGrid* grid);
    ~GridAccessible();

    QPointer<PieceGrid> grid_;
    std::array<CellAccessible*, MaxCells> cells_{};
};
