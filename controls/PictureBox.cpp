/*
 * Fills the box, draws the border as two nested one-pixel rings, and on each resize fits the
 * client widget to the area inside them.
 */
#include "PictureBox.h"

#include <QPainter>

PictureBox::PictureBox(const QColor& background, bool bordered, QWidget* parent)
    : QWidget(parent), background_(background), bordered_(bordered), client_(new QWidget(this))
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    if (!bordered_)
        return;
    const int w = width();
    const int h = height();
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(0, 0, w - 1, 0);
    painter.drawLine(0, 0, 0, h - 1);
    painter.setPen(Qt::black);
    painter.drawLine(1, 1, w - 2, 1);
    painter.drawLine(1, 1, 1, h - 2);
    // White comes after grey, so the outer ring's top right and bottom left corner pixels, which
    // both colours cross, end up white.
    painter.setPen(Qt::white);
    painter.drawLine(0, h - 1, w - 1, h - 1);
    painter.drawLine(w - 1, 0, w - 1, h - 1);
    painter.setPen(QColor(192, 192, 192));
    painter.drawLine(1, h - 2, w - 2, h - 2);
    painter.drawLine(w - 2, 1, w - 2, h - 2);
}

void PictureBox::resizeEvent(QResizeEvent*)
{
    const int inset = bordered_ ? BorderWidth : 0;
    // Stops at zero: a bordered box 3 pixels wide would otherwise give its client a width of -1.
    client_->setGeometry(inset, inset, qMax(0, width() - 2 * inset), qMax(0, height() - 2 * inset));
}
