#include "Look.h"

#include "Fonts.h"
#include "MenuBarFocusStyle.h"
#include "SharedPaletteStyle.h"
#include "Zoom.h"

#include <QApplication>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>

QStyle* Look::newStyle()
{
    QStyle* fusion = QStyleFactory::create("Fusion");
    return fusion ? new MenuBarFocusStyle(new SharedPaletteStyle(fusion)) : nullptr;
}

void Look::install()
{
    if (QStyle* style = newStyle()) {
        QApplication::setStyle(style);
        QApplication::setPalette(style->standardPalette());
    }
    Fonts::installApplicationDefault();
}

int Look::widthForTitle(const QWidget& window)
{
    QFont titleFont = window.font();
    titleFont.setBold(true);
    const int barHeight = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &window);
    // The window manager's title font is not zoomed with the window's own.
    const int title = qRound(QFontMetrics(titleFont).horizontalAdvance(window.windowTitle()) / Zoom::factor());
    // Where Qt draws the title bar itself, the title is centred across the whole bar, and its
    // three buttons on the right keep it from reaching there, so the same room is left on both
    // sides of it.
    if (titleBarDrawnByQt())
        return title + 2 * WaylandTitleButtonsWidth;
    return title + 5 * barHeight;
}

bool Look::titleBarDrawnByQt()
{
    return QGuiApplication::platformName() == QLatin1String("wayland");
}

void Look::fixSizeKeepingTitle(QWidget& window)
{
    QSize size = window.size();
    if (Zoom::factor() < 1 || titleBarDrawnByQt())
        size.setWidth(std::max(size.width(), widthForTitle(window)));
    window.setFixedSize(size);
}
