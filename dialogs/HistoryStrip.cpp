#include "HistoryStrip.h"

#include "controls/Fonts.h"

#include <QPainter>

HistoryStrip::HistoryStrip(QWidget* parent)
    : QWidget(parent)
{
    setFont(Fonts::times(7.8));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HistoryStrip::clear()
{
    text_.clear();
    updateAccessibleName();
    update();
}

void HistoryStrip::print(const QString& item)
{
    text_ += item;
    updateAccessibleName();
    update();
}

void HistoryStrip::showEvent(QShowEvent*)
{
    updateAccessibleName();
}

void HistoryStrip::hideEvent(QHideEvent*)
{
    updateAccessibleName();
}

void HistoryStrip::updateAccessibleName()
{
    const QString name = isVisible() ? text_.simplified() : QString();
    if (name != accessibleName())
        setAccessibleName(name);
}

void HistoryStrip::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(255, 255, 0));
    painter.setPen(Qt::black);
    // A deal that needed more than one pass can outgrow the line; then the newest numbers,
    // the pass that started from the target, stay in view.
    const int textWidth = fontMetrics().horizontalAdvance(text_);
    const int left = textWidth > width() ? width() - textWidth : 0;
    painter.drawText(QPoint(left, fontMetrics().ascent()), text_);
}
