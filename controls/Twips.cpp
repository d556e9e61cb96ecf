/*
 * Converts layout rectangles from twips to pixels through the primary screen's logical dpi and the
 * current zoom. Placing a widget stores its twips rectangle as a property, and later moves and
 * resizes start from that property, so pixel rounding does not build up. Pixels are worked out
 * only at placement, so a later zoom change leaves placed widgets as they are.
 */
#include "Twips.h"

#include "Zoom.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVariant>
#include <QWidget>

namespace {
constexpr int TwipsPerInch = 1440;
const char* const TwipsProperty = "twips";

// Rounds to whole twips: 96 dpi gives 15 at zoom 1, and 18.75 becomes 19 at zoom 0.8.
int perPixel(qreal dotsPerInch)
{
    // Zoomed out, a pixel spans more twips.
    return qRound((dotsPerInch > 0 ? TwipsPerInch / dotsPerInch : 15) / Zoom::factor());
}

qreal logicalDpi(bool horizontal)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 96;
    return horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY();
}
} // namespace

int Twips::perPixelX()
{
    return perPixel(logicalDpi(true));
}

int Twips::perPixelY()
{
    return perPixel(logicalDpi(false));
}

int Twips::toPixelsX(int twips)
{
    // Dividing as double lets the result round: 100 twips at 15 per pixel give 7, not 6.
    return qRound(double(twips) / perPixelX());
}

int Twips::toPixelsY(int twips)
{
    return qRound(double(twips) / perPixelY());
}

void Twips::place(QWidget* widget, int left, int top, int width, int height)
{
    widget->setProperty(TwipsProperty, QRect(left, top, width, height));
    widget->setGeometry(toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height));
}

void Twips::placeWindow(QWidget* window, int left, int top, int width, int height)
{
    window->setProperty(TwipsProperty, QRect(left, top, width, height));
    // For a window, move() counts the frame while setGeometry() would put the inner area at this
    // corner.
    window->move(toPixelsX(left), toPixelsY(top));
    window->resize(toPixelsX(width), toPixelsY(height));
}

void Twips::resizeWindow(QWidget* window, int width, int height)
{
    const QRect r = of(window);
    window->setProperty(TwipsProperty, QRect(r.left(), r.top(), width, height));
    window->resize(toPixelsX(width), toPixelsY(height));
}

void Twips::move(QWidget* widget, int left, int top)
{
    const QRect r = of(widget);
    place(widget, left, top, r.width(), r.height());
}

void Twips::resize(QWidget* widget, int width, int height)
{
    const QRect r = of(widget);
    place(widget, r.left(), r.top(), width, height);
}

void Twips::placeSizedToContents(QWidget* widget, int left, int top)
{
    // Must come first, since the size recorded below is read back from the widget.
    widget->adjustSize();
    widget->move(toPixelsX(left), toPixelsY(top));
    widget->setProperty(TwipsProperty,
                        QRect(left, top, widget->width() * perPixelX(), widget->height() * perPixelY()));
}

QRect Twips::of(const QWidget* widget)
{
    const QVariant twips = widget->property(TwipsProperty);
    // Reading a widget that was never placed is a layout step out of order.
    Q_ASSERT_X(twips.isValid(), "Twips::of", qPrintable(widget->objectName() + " has not been placed"));
    return twips.toRect();
}
