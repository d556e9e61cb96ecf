/*
 * Paints one of two shapes according to kind_: two nested fills for the square, or a pen outline
 * for the rounded rectangle.
 */
#include "ShapeControl.h"

#include <QPainter>

ShapeControl::ShapeControl(Kind kind, const QColor& colour, int borderWidth, QWidget* parent)
    : QWidget(parent), kind_(kind), colour_(colour), borderWidth_(borderWidth)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (kind_ == Kind::FilledSquare) {
        painter.fillRect(rect(), Qt::black);
        painter.fillRect(rect().adjusted(borderWidth_, borderWidth_, -borderWidth_, -borderWidth_), colour_);
        return;
    }
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(colour_, borderWidth_);
    painter.setPen(pen);
    // A pen is centred on its path, so the path is drawn in by half the width to keep the stroke
    // inside the widget: 3 gives 1.5.
    const qreal inset = borderWidth_ / 2.0;
    const qreal radius = qMin(width(), height()) / 6.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), radius, radius);
}
