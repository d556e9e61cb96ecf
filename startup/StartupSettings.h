#pragma once
#include <string>
#include <vector>

// What the environment asks of the window system, looked at before Qt is started with it:
// a DISPLAY whose screen number Qt's X11 plugin would crash on, and a QT_SCALE_FACTOR that
// is no number, or one at which the windows cannot be drawn.
class StartupSettings {
public:
    // The X11 display's screen number, when it has one, is a small non-negative number.
    static bool screenNumberUsable(const char* display);

    // A scale that is no positive number is refused with one line and false. A usable one
    // outside what the windows are drawn for is brought within it: below MinScale (texts too
    // small to read) to MinScale, above MaxScale (pictures too large to hold) to MaxScale.
    // Qt 6.4 cannot paint widgets below 1, so a scale below 1 is taken from Qt, which then
    // draws at 1, and handed to the program to draw (Zoom).
    static bool settleScale(const char* program);

    // QT_SCREEN_SCALE_FACTORS and QT_FONT_DPI, which scale the windows too, must say numbers;
    // anything else is refused with one line and false. Before Qt starts.
    static bool scaleSettingsAreNumbers(const char* program);

    // Once the display is open: the scale Qt draws at, from whatever set it (QT_SCALE_FACTOR,
    // QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI, Xft.dpi, the screen's own DPI), must be one the
    // windows are drawn at, from 1 to MaxScale and no larger than lets the largest main window
    // fit the screen, with 0.5 to 1 drawn by the program. Where it is not, the program starts
    // itself again with that scale settled (the one scale for every screen) and never returns;
    // false, after one line, where even that cannot be done.
    // `arguments`: the program's own as it was started with them.
    static bool settleScreenScale(const char* program, const std::vector<std::string>& arguments);

    // The windows' colours need a screen of at least 15 bits a pixel (on 8 bits every window
    // shows black). Once the display is open; says so in one line and false when it has less.
    static bool colourDepthUsable(const char* program);

    static constexpr double MinScale = 0.5;
    static constexpr double MaxScale = 4.0;
};
