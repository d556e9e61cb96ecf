/*
 * Draws a picture inside a black border and turns a left press and release into clicked(), with
 * pressed_ carrying the press over to the release.
 */
#include "PieceImage.h"

#include "PiecePictures.h"
#include "Zoom.h"


#include <QMouseEvent>
#include <QPainter>

int PieceImage::side()
{
    return Zoom::pixels(Side);
}

PieceImage::PieceImage(const QPixmap& picture, QWidget* parent)
    : QWidget(parent), picture_(picture)
{
    resize(side(), side());
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PieceImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Pixel for pixel as designed; zoomed out, the picture is shrunk smoothly.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, Zoom::factor() < 1);
    painter.fillRect(rect(), Qt::black);
    painter.drawPixmap(rect().adjusted(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth), picture_);
}

void PieceImage::mousePressEvent(QMouseEvent* event)
{
    // Pressing another button while the left is held cancels the click.
    pressed_ = event->button() == Qt::LeftButton;
}

void PieceImage::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt sends the release to the widget that was pressed even when the pointer has left it, so
    // the position is tested too.
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}
