#include "OptionButton.h"

#include "Look.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleOption>

namespace {
// The program's look, with the round indicator no taller than the button (the twips
// give an option 13 pixels, one fewer than the indicator and its shading need) and the whole
// button as its click area.
class FittedIndicatorStyle : public QProxyStyle {
public:
    FittedIndicatorStyle() : QProxyStyle(Look::newStyle()) { setParent(qApp); }

    // The whole button takes the click, and assistive tools are told so.
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        if (element == SE_RadioButtonClickRect)
            return option->rect;
        return QProxyStyle::subElementRect(element, option, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        const int size = QProxyStyle::pixelMetric(metric, option, widget);
        if ((metric == PM_ExclusiveIndicatorWidth || metric == PM_ExclusiveIndicatorHeight) && widget)
            return qMin(size, widget->height() - 2);
        return size;
    }
};

QStyle* fittedIndicatorStyle()
{
    static QStyle* style = new FittedIndicatorStyle;
    return style;
}
} // namespace

OptionButton::OptionButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent)
{
    setStyle(fittedIndicatorStyle());
}
