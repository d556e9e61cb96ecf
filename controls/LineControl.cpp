/*
 * Fills a bar lineWidth_ pixels high along the widget's top edge; any height below it is left
 * unpainted.
 */
#include "LineControl.h"

#include <QPainter>

LineControl::LineControl(const QColor& colour, int widthInPixels, QWidget* parent)
    : QWidget(parent), colour_(colour), lineWidth_(widthInPixels)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(0, 0, width(), lineWidth_, colour_);
}
