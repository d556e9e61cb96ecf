/*
 * Reads a grid of paired pictures by which one lies in front and, when playable, runs a keyboard
 * cursor over it. Events enter through eventFilter: keys go to BoardKeys, which calls back the
 * cursor methods, and a mouse press on a picture moves the cursor there. keyboardUsed_ and the
 * view's focus together decide whether the frame is drawn. Changes to a cell leave through notify,
 * as a signal and an accessibility event.
 */
#include "PieceGrid.h"

#include "BoardKeys.h"
#include "controls/CursorFrame.h"
#include "controls/PieceImage.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>

PieceGrid::PieceGrid(QWidget* view, const Pictures& plus, const Pictures& diag, bool playable,
                     const QString& name, QObject* parent)
    : QObject(parent), view_(view), plus_(plus), diag_(diag), playable_(playable), name_(name)
{
    // A view only to read gets no event filter, and its frame_ and keys_ stay null, which is why
    // later methods test frame_.
    if (!playable_)
        return;
    view_->setFocusPolicy(Qt::StrongFocus);
    view_->installEventFilter(this);
    // Pictures beyond the present board are filtered too, so clicks still move the cursor after
    // the board grows.
    for (int i = 0; i < MaxCells; ++i) {
        plus_[i]->installEventFilter(this);
        diag_[i]->installEventFilter(this);
    }
    frame_ = new CursorFrame(view_);
    frame_->setGeometry(view_->rect());
    keys_ = new BoardKeys(*this, this);
}

PieceGrid::~PieceGrid() = default;

int PieceGrid::size() const
{
    return state().SizeX;
}

PieceImage* PieceGrid::frontAt(int cell) const
{
    // What the player sees: the picture on top at the cell's place.
    QWidget* area = plus_[cell]->parentWidget();
    // childAt gives the topmost visible child at the point, or null. If that is not the diag
    // picture, the plus picture is the answer.
    QWidget* front = area->childAt(plus_[cell]->geometry().center());
    return front == diag_[cell] ? diag_[cell] : plus_[cell];
}

bool PieceGrid::showsPlus(int cell) const
{
    return frontAt(cell) == plus_[cell];
}

QRect PieceGrid::cellRect(int cell) const
{
    const PieceImage* image = plus_[cell];
    // A picture's geometry is relative to its parent, so the parent's position is added: a picture
    // at (10, 10) in a parent at (5, 20) gives (15, 30).
    return image->geometry().translated(image->parentWidget()->pos());
}

void PieceGrid::press(int cell)
{
    if (playable_ && cell >= 0 && cell < cellCount())
        frontAt(cell)->click();
}

bool PieceGrid::cursorShown() const
{
    return frame_ && frame_->isVisible();
}

QRect PieceGrid::cursorRing() const
{
    return frame_ ? frame_->ring() : QRect();
}

void PieceGrid::pieceShown(int cell)
{
    // A deal's flips are many and mostly undone; the player needs only where it ended.
    if (playable_ && state().Mode == ModeAuto)
        return;
    // A cell never told before goes through whatever it shows; after that only a real change does.
    if (told_[cell] && toldPlus_[cell] == showsPlus(cell))
        return;
    told_[cell] = true;
    toldPlus_[cell] = showsPlus(cell);
    notify(cell, News::Renamed);
}

// Call this after the mode has left ModeAuto: on the board, pieceShown returns at once in that
// mode and nothing would be told.
void PieceGrid::dealEnded()
{
    // Each cell whose piece differs from what assistive tools were last told.
    for (int i = 0; i < cellCount(); ++i)
        pieceShown(i);
}

void PieceGrid::relaidOut()
{
    // Each coordinate is limited by itself: row 4, column 1 on a 5×5 board becomes row 2, column 1
    // on a 3×3 one.
    row_ = qMin(row_, size() - 1);
    column_ = qMin(column_, size() - 1);
    // A new layout is read afresh: what each cell shows now is what the reader meets.
    for (int i = 0; i < MaxCells; ++i) {
        told_[i] = i < cellCount();
        toldPlus_[i] = told_[i] && showsPlus(i);
    }
    QAccessibleEvent event(view_.data(), QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
    updateCursorFrame();
}

void PieceGrid::placeCursor(int cell, bool tell)
{
    if (cell < 0 || cell >= cellCount())
        return;
    // Worked out before row_ and column_ change, because cursor() is computed from them.
    const bool moved = cell != cursor() || !cursorShown();
    row_ = cell / size();
    column_ = cell % size();
    // Set directly, because setCursorShown would announce a cursor that appears even when `tell`
    // is false.
    keyboardUsed_ = true;
    updateCursorFrame();
    if (moved && tell)
        notify(cursor(), News::Focused);
}

bool PieceGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == view_) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Comes before the key acts, so the board's name is already withdrawn when the key
            // moves the cursor and the cell is announced.
            meetKeys();
            return keys_->press(key->key(), key->modifiers());
        }
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Arriving by Tab shows the cursor at once. Any other way in leaves keyboardUsed_
            // alone, so a ring drawn before the focus left comes back.
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                keyboardUsed_ = true;
            updateCursorFrame();
            break;
        }
        case QEvent::FocusOut:
            updateCursorFrame();
            break;
        case QEvent::Resize:
            if (frame_)
                frame_->setGeometry(view_->rect());
            break;
        default:
            break;
        }
        return false;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        // The mouse takes over: the cursor follows the click but is no longer drawn.
        for (int i = 0; i < cellCount(); ++i)
            if (watched == plus_[i] || watched == diag_[i]) {
                row_ = i / size();
                column_ = i % size();
            }
        setCursorShown(false);
    }
    return false;
}

void PieceGrid::meetKeys()
{
    if (keysMet_)
        return;
    // Set before the event goes out: a tool that asks for the name in answer must already find it
    // empty.
    keysMet_ = true;
    QAccessibleEvent renamed(view_.data(), QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
}

void PieceGrid::pressAtCursor()
{
    setCursorShown(true);
    press(cursor());
}

void PieceGrid::moveCursor(int rows, int columns)
{
    // At an edge the value stays as it was: with size 4, column 3 moved by 1 is still 3, so
    // `moved` is false and a visible cursor announces nothing.
    const int row = qBound(0, row_ + rows, size() - 1);
    const int column = qBound(0, column_ + columns, size() - 1);
    const bool moved = row != row_ || column != column_;
    // Read before setCursorShown, which announces a cursor that appears; otherwise that cursor
    // would be announced twice.
    const bool wasShown = cursorShown();
    row_ = row;
    column_ = column;
    // A cursor that appears is announced where it appears; one that moves, where it arrives.
    setCursorShown(true);
    if (moved && wasShown)
        notify(cursor(), News::Focused);
}

void PieceGrid::moveCursorTo(int row, int column)
{
    // Passed on as a difference, so limits and announcements are the same for both kinds of move:
    // from row 3 to row 0 is -3 rows.
    moveCursor(row - row_, column - column_);
}

void PieceGrid::setCursorShown(bool shown)
{
    const bool wasShown = cursorShown();
    keyboardUsed_ = shown;
    updateCursorFrame();
    if (shown && !wasShown)
        notify(cursor(), News::Focused);
}

void PieceGrid::updateCursorFrame()
{
    if (!frame_ || !view_)
        return;
    frame_->setCell(cellRect(cursor()));
    frame_->setVisible(keyboardUsed_ && view_->hasFocus());
    // Keeps the ring above the other widgets in the view.
    frame_->raise();
}

void PieceGrid::notify(int cell, News news)
{
    if (!view_ || cell >= cellCount())
        return;
    emit announced(cell, news);
    QAccessibleEvent event(view_.data(), news == News::Renamed ? QAccessible::NameChanged : QAccessible::Focus);
    // The child number makes the event about the cell and not the whole view; it is the index
    // GridAccessible::child takes.
    event.setChild(cell);
    QAccessible::updateAccessibility(&event);
}
