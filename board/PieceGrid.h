#pragma once
#include "BoardCursor.h"
#include "core/GameState.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>
#include <array>

class BoardKeys;
class CursorFrame;
class PieceImage;

// One N×N view of pieces, the board or the target picture, as a player and assistive tools
// meet it: which picture is in front at each cell and, on the board, a keyboard cursor that
// the arrow keys move (it stops at the edges) and Space or Return presses. A press clicks the
// picture in front, so it takes exactly the path of a mouse click. The cursor is drawn only
// after a key has moved or pressed it, and a mouse click hides it again.
class PieceGrid : public QObject, public BoardCursor {
    Q_OBJECT
public:
    using Pictures = std::array<PieceImage*, MaxCells>;
    // What assistive tools are told of a cell.
    enum class News { Renamed, Focused };
    Q_ENUM(News)

    // `playable`: the board, which takes the focus and the keys; else a view only to read.
    PieceGrid(QWidget* view, const Pictures& plus, const Pictures& diag, bool playable, const QString& name,
              QObject* parent);
    ~PieceGrid() override;

    QWidget* view() const { return view_; }
    QString name() const { return name_; }
    // Whether assistive tools are told the grid's name: always for the target; for the board
    // until the player's first key on it. From then on each cell says where it is, and the
    // board's name, said again as their context each time the focus comes back, would only
    // repeat what the player knows.
    bool nameTold() const { return !playable_ || !keysMet_; }
    bool playable() const { return playable_; }
    int size() const override;
    int cellCount() const { return size() * size(); }
    // True when the plus piece is in front at the cell.
    bool showsPlus(int cell) const;
    // The cell's picture with its border, in the view's coordinates.
    QRect cellRect(int cell) const;
    void press(int cell);

    int cursor() const override { return row_ * size() + column_; }
    int cursorRow() const override { return row_; }
    int cursorColumn() const override { return column_; }
    // The cursor moved by rows and columns (it stops at the edges), or to a cell, and drawn;
    // a click on the cursor's cell.
    void moveCursor(int rows, int columns) override;
    void moveCursorTo(int row, int column) override;
    void pressAtCursor() override;
    // The board's keys; null on a view only to read.
    BoardKeys* keys() const { return keys_; }
    bool cursorShown() const;
    // Where the cursor's ring is drawn, in the view's coordinates.
    QRect cursorRing() const;

    // The window tells it what changed: a picture brought to the front, a new layout. Cells
    // flipped by a deal are told to assistive tools once, when the deal has ended.
    void pieceShown(int cell);
    void relaidOut();
    void dealEnded();
    // Puts the cursor on the cell and draws it, as a key would. Unless `tell`, assistive tools
    // are not told: the caller says the cell in a message of its own.
    void placeCursor(int cell, bool tell = true);

signals:
    // Sent with each change assistive tools are told of: a cell renamed by a flip or reached
    // by the cursor.
    void announced(int cell, PieceGrid::News news);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setCursorShown(bool shown);
    void updateCursorFrame();
    PieceImage* frontAt(int cell) const;
    void notify(int cell, News news);
    // The first key on the board: its name is no longer told (nameTold).
    void meetKeys();

    QPointer<QWidget> view_;
    Pictures plus_;
    Pictures diag_;
    bool playable_;
    QString name_;
    QPointer<CursorFrame> frame_;
    BoardKeys* keys_ = nullptr;
    // The cursor's cell, kept as row and column so that it stays put when the board shrinks.
    int row_ = 0;
    int column_ = 0;
    bool keyboardUsed_ = false;
    bool keysMet_ = false;
    // The piece assistive tools were last told of at each cell (true: plus), and whether
    // they have been told at all.
    std::array<bool, MaxCells> toldPlus_{};
    std::array<bool, MaxCells> told_{};
};
