#pragma once

class QStyle;
class QWidget;

// The program's own look, whatever the desktop's style and colours: Qt's Fusion style with
// its standard light palette, and Gothic at 9 points as the default font. The windows are
// laid out in twips for this look; another style's larger indicators or a dark palette
// would clip and cross what the twips place.
class Look {
public:
    static void install();
    // A style object of this look, for widgets that adjust it for themselves.
    static QStyle* newStyle();
    // How wide a window must be for a window manager's title bar to show its whole title: the
    // bar gives the title what is left beside a window icon and up to three buttons, each
    // about as wide as the bar is high, with about a button's width of padding.
    static int widthForTitle(const QWidget& window);
    // What Qt's own Wayland title bar gives its three buttons on the right, with their margins.
    static constexpr int WaylandTitleButtonsWidth = 80;
    // On Wayland, where Qt draws the windows' title bars itself rather than a window manager.
    static bool titleBarDrawnByQt();
    // Fixes a dialog at the size its twips give it. Zoomed out, or where Qt's own title bar
    // keeps more room for its buttons, a dialog narrower than its title needs is widened to it,
    // the room going to the right of what it shows; at full size under a window manager every
    // dialog is wide enough already and keeps its size.
    static void fixSizeKeepingTitle(QWidget& window);
};
