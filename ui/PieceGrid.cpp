/*
 * Turns the two stacked pictures of each cell into one grid that can be played from the keyboard
 * and followed by a screen reader. Keys reach the view's event filter, move the cursor or click
 * the piece in front; changes of the pieces come in through pieceShown, and both end in notify,
 * which emits a signal and sends an accessibility event. The cursor's cell is kept even while its
 * ring is hidden, and what readers were last told of each cell is remembered so that nothing is
 * said twice. After the board changes size, relaidOut must run once the pieces are in place.
 */
#include "PieceGrid.h"

#include "CursorFrame.h"
#include "PieceImage.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QKeyEvent>

PieceGrid::PieceGrid(QWidget* view, const Pictures& plus, const Pictures& diag, bool playable,
                     const QString& name, QObject* parent)
    : QObject(parent), view_(view), plus_(plus), diag_(diag), playable_(playable), name_(name)
{
    // A grid only to look at stops here: it has no event filter and no cursor frame, so frame_
    // stays null and later code has to test it.
    if (!playable_)
        return;
    view_->setFocusPolicy(Qt::StrongFocus);
    view_->installEventFilter(this);
    // All MaxCells are watched, not just those in use, so a change of board size needs no new
    // filters.
    for (int i = 0; i < MaxCells; ++i) {
        plus_[i]->installEventFilter(this);
        diag_[i]->installEventFilter(this);
    }
    frame_ = new CursorFrame(view_);
    frame_->setGeometry(view_->rect());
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
    // childAt passes over hidden widgets and returns the topmost one. Anything but the diagonal
    // piece, null included, counts as plus.
    QWidget* front = area->childAt(plus_[cell]->geometry().center());
    return front == diag_[cell] ? diag_[cell] : plus_[cell];
}

bool PieceGrid::showsPlus(int cell) const
{
    return frontAt(cell) == plus_[cell];
}

// A piece's geometry is relative to its parent, while the ring is drawn in the view's coordinates:
// a piece at (36, 0) in a parent at (2, 2) gives (38, 2).
QRect PieceGrid::cellRect(int cell) const
{
    const PieceImage* image = plus_[cell];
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
    // A cell that went from plus to diagonal and back during a deal matches what was told, so it
    // stays silent.
    if (told_[cell] && toldPlus_[cell] == showsPlus(cell))
        return;
    told_[cell] = true;
    toldPlus_[cell] = showsPlus(cell);
    notify(cell, News::Renamed);
}

// On the playable board the mode must have left ModeAuto by now, or pieceShown returns at once and
// the deal goes untold.
void PieceGrid::dealEnded()
{
    // Each cell whose piece differs from what assistive tools were last told.
    for (int i = 0; i < cellCount(); ++i)
        pieceShown(i);
}

void PieceGrid::relaidOut()
{
    // A cursor at row 4, column 4 of a 5×5 board lands on row 2, column 2 of a 3×3 one.
    row_ = qMin(row_, size() - 1);
    column_ = qMin(column_, size() - 1);
    // A new layout is read afresh: what each cell shows now is what the reader meets.
    for (int i = 0; i < MaxCells; ++i) {
        told_[i] = i < cellCount();
        // showsPlus looks at the widgets themselves, so the pieces must already stand in their new
        // places.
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
    // Taken before the cursor changes. A hidden cursor counts as moved even on the same cell,
    // since the reader has yet to meet it there.
    const bool moved = cell != cursor() || !cursorShown();
    // Cells are numbered row by row: on a 3×3 board cell 7 is row 2, column 1, from 0.
    row_ = cell / size();
    column_ = cell % size();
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
            // Ctrl+Home and Ctrl+End go to the board's corners, as in any grid; other keys
            // held with Alt or Ctrl belong to the menus and the desktop.
            const Qt::KeyboardModifiers held = key->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
            if (held == Qt::ControlModifier && (key->key() == Qt::Key_Home || key->key() == Qt::Key_End)) {
                rowTyped_ = 0;
                key->key() == Qt::Key_Home ? moveCursorTo(0, 0) : moveCursorTo(size() - 1, size() - 1);
                return true;
            }
            if (held)
                return false;
            return keyPressed(key->key());
        }
        case QEvent::FocusIn: {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            // Only Tab counts as keyboard use. Focus that comes back with the window leaves the
            // ring as it was, shown or hidden.
            if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
                keyboardUsed_ = true;
            updateCursorFrame();
            break;
        }
        // Qt has already moved the focus when these events arrive, so hasFocus gives the new
        // answer.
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
    // The press is not consumed, so the piece still gets its click.
    return false;
}

// Returns true when the key is taken. Only digits up to the board's size count: on a 3×3 board "4"
// is not taken, and it drops a row already typed.
bool PieceGrid::keyPressed(int key)
{
    // Two digits go to a cell by its row and column: "2" then "3" to row 2, column 3.
    if (key >= Qt::Key_1 && key < Qt::Key_1 + size()) {
        const int number = key - Qt::Key_0;
        // Zero means no row is waiting; typed rows start at 1.
        if (rowTyped_ == 0) {
            rowTyped_ = number;
        } else {
            moveCursorTo(rowTyped_ - 1, number - 1);
            rowTyped_ = 0;
        }
        return true;
    }
    rowTyped_ = 0;
    switch (key) {
    case Qt::Key_Home: moveCursorTo(row_, 0); return true;
    case Qt::Key_End: moveCursorTo(row_, size() - 1); return true;
    case Qt::Key_Left: moveCursor(0, -1); return true;
    case Qt::Key_Right: moveCursor(0, 1); return true;
    case Qt::Key_Up: moveCursor(-1, 0); return true;
    case Qt::Key_Down: moveCursor(1, 0); return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        setCursorShown(true);
        press(cursor());
        return true;
    case Qt::Key_H:
        emit hintAsked();
        return true;
    case Qt::Key_D:
        emit differingAsked();
        return true;
    case Qt::Key_T:
        emit targetAsked();
        return true;
    default:
        return false;
    }
}

// The edges stop the cursor instead of wrapping it: on a 3×3 board, right from column 2 is bound
// back to 2 and nothing is announced. The new cell is stored before setCursorShown, which
// announces the current one.
void PieceGrid::moveCursor(int rows, int columns)
{
    const int row = qBound(0, row_ + rows, size() - 1);
    const int column = qBound(0, column_ + columns, size() - 1);
    const bool moved = row != row_ || column != column_;
    const bool wasShown = cursorShown();
    row_ = row;
    column_ = column;
    // A cursor that appears is announced where it appears; one that moves, where it arrives.
    setCursorShown(true);
    // If the ring was hidden, setCursorShown has just announced the cell; testing wasShown avoids
    // a second announcement.
    if (moved && wasShown)
        notify(cursor(), News::Focused);
}

void PieceGrid::moveCursorTo(int row, int column)
{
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

// keyboardUsed_ is the wish to show the ring; it is drawn only while the view also has the focus.
void PieceGrid::updateCursorFrame()
{
    if (!frame_ || !view_)
        return;
    frame_->setCell(cellRect(cursor()));
    frame_->setVisible(keyboardUsed_ && view_->hasFocus());
    // Keeps the ring above the view's other children.
    frame_->raise();
}

void PieceGrid::notify(int cell, News news)
{
    if (!view_ || cell >= cellCount())
        return;
    emit announced(cell, news);
    QAccessibleEvent event(view_.data(), news == News::Renamed ? QAccessible::NameChanged : QAccessible::Focus);
    // The child index is the cell number, so the view's accessible children must be numbered the
    // same way.
    event.setChild(cell);
    QAccessible::updateAccessibility(&event);
}
