/*
 * Paints the background, then two border rectangles, then the caption over them. borderTop() and
 * captionRect() both measure with the widget's current font, so the line and the text stay aligned
 * when the font changes.
 */
#include "CaptionFrame.h"

#include "Zoom.h"

#include <QPainter>

namespace {
constexpr int CaptionIndent = 8;
constexpr int CaptionPadding = 2;
} // namespace

CaptionFrame::CaptionFrame(const QString& caption, const QColor& background, const QColor& captionColour,
                           QWidget* parent)
    : QWidget(parent), caption_(caption), background_(background), captionColour_(captionColour)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(caption);
}

int CaptionFrame::borderTop() const
{
    return caption_.isEmpty() ? 0 : QFontMetrics(font()).height() / 2;
}

void CaptionFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), background_);
    const int lineY = borderTop();
    // Etched: a dark line with a light one just inside it.
    const QRect outer(0, lineY, width() - 2, height() - lineY - 2);
    // drawRect with a one-pixel pen reaches one pixel past the rectangle's size, and the light one
    // is shifted by one more, hence the 2 taken off: at width 100 the dark line ends at x 98, the
    // light at 99.
    painter.setPen(QColor(128, 128, 128));
    painter.drawRect(outer);
    painter.setPen(Qt::white);
    painter.drawRect(outer.translated(1, 1));
    if (caption_.isEmpty())
        return;
    const QRect caption = captionRect();
    // Wipes out the border lines behind the caption, so it has to come after them and before the
    // text.
    painter.fillRect(caption, background_);
    painter.setPen(captionColour_);
    painter.drawText(caption, Qt::AlignCenter, caption_);
}

QRect CaptionFrame::captionRect() const
{
    if (caption_.isEmpty())
        return QRect();
    const QFontMetrics metrics(font());
    const int textWidth = metrics.horizontalAdvance(caption_) + 2 * CaptionPadding;
    return QRect(Zoom::pixels(CaptionIndent), 0, textWidth, metrics.height());
}
