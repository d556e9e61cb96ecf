#include "Fonts.h"

#include "Zoom.h"

#include <QApplication>

namespace {
QFont make(const QString& family, qreal points, bool bold, bool underline)
{
    QFont font(family);
    font.setPointSizeF(points * Zoom::factor());
    font.setBold(bold);
    font.setUnderline(underline);
    return font;
}
} // namespace

QFont Fonts::gothic(qreal points, bool bold, bool underline)
{
    return make("IPAPGothic", points, bold, underline);
}

QFont Fonts::times(qreal points, bool bold)
{
    return make("Times New Roman", points, bold, false);
}

void Fonts::installApplicationDefault()
{
    QApplication::setFont(gothic(9));
}
