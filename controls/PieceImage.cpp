#include "PieceImage.h"

#include "PiecePictures.h"


#include <QMouseEvent>
#include <QPainter>

PieceImage::PieceImage(const QPixmap& picture, QWidget* parent)
    : QWidget(parent), picture_(picture)
{
    resize(Side, Side);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PieceImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(0, 0, Side, Side, Qt::black);
    painter.drawPixmap(QRect(BorderWidth, BorderWidth, PiecePictures::Size, PiecePictures::Size), picture_);
}

void PieceImage::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void PieceImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}
