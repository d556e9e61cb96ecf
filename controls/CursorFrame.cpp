/*
 * Holds one cell rectangle and paints four filled bars around it as a ring; moving it repaints
 * only where the ring was and where it goes.
 */
#include "CursorFrame.h"

#include <QPainter>

namespace {
// Red stands out against the pictures' white ground, their black border and the board's
// white gaps alike.
const QColor RingColour(220, 0, 0);
} // namespace

CursorFrame::CursorFrame(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    hide();
}

void CursorFrame::setCell(const QRect& cell)
{
    if (cell == cell_)
        return;
    // The old place must be marked before cell_ changes, because ring() is worked out from cell_.
    update(ring());
    cell_ = cell;
    update(ring());
}

QRect CursorFrame::ring() const
{
    return cell_.adjusted(-Outside, -Outside, Outside, Outside);
}

void CursorFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect outer = ring();
    const int thickness = Outside + Inside;
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), thickness), RingColour);
    // QRect's bottom() is the last row inside it, hence the + 1: with bottom 43 and thickness 3
    // the bar starts at 41 and covers 41 to 43.
    painter.fillRect(QRect(outer.left(), outer.bottom() - thickness + 1, outer.width(), thickness), RingColour);
    painter.fillRect(QRect(outer.left(), outer.top(), thickness, outer.height()), RingColour);
    painter.fillRect(QRect(outer.right() - thickness + 1, outer.top(), thickness, outer.height()), RingColour);
}
