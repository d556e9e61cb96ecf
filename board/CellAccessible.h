#pragma once
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>

class PieceGrid;

// One cell of a grid for assistive tools: its place and the piece it shows as its name, on the
// board with whether it holds the target's piece ("2行3列 コマ 不一致"), on the target with the
// target's own name before it ("完成図 2行3列 コマ"), so every view of a reader tells the two
// apart; what a press flips as its description, and on the board a press action that plays
// the move.
class CellAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // A cell of `grid`, a child of `parent` (the grid's own interface) for assistive tools.
    CellAccessible(QAccessibleInterface* parent, PieceGrid* grid, int cell);

    // "2行3列 コマ"
    static QString nameFor(int row, int column, bool plus);
    static QString boardName(int row, int column, bool plus, bool matches);
    static QString targetName(int row, int column, bool plus);
    // True when the target holds this piece at the cell.
    static bool matchesTarget(int cell, bool plus);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>> relations(QAccessible::Relation match) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    bool playable() const;

    QAccessibleInterface* parent_;
    QPointer<PieceGrid> grid_;
    int cell_;
};
