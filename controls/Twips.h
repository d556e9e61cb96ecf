#pragma once
#include <QRect>

class QWidget;

// Positions and sizes are worked out in twips (1/1440 inch) and turned into pixels only when
// they are handed to a widget. Each placed widget keeps its twips rectangle as the property
// "twips", so later layout steps read back exactly what was set.
class Twips {
public:
    static int perPixelX();
    static int perPixelY();
    static int toPixelsX(int twips);
    static int toPixelsY(int twips);

    static void place(QWidget* widget, int left, int top, int width, int height);
    // A window: its outer corner on the screen, and the size of what it shows.
    static void placeWindow(QWidget* window, int left, int top, int width, int height);
    static void resizeWindow(QWidget* window, int width, int height);
    static void move(QWidget* widget, int left, int top);
    static void resize(QWidget* widget, int width, int height);
    // A widget that sizes itself to its contents (a label to its text), placed by its corner.
    static void placeSizedToContents(QWidget* widget, int left, int top);
    // What was set; only for a widget placed before.
    static QRect of(const QWidget* widget);
};
