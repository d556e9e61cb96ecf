#pragma once
#include <string>
#include <vector>

// Every check the program makes as it starts, in the order it makes them. Each refusal is
// said in one line on standard error, and the caller ends with status 1.
class StartupChecks {
public:
    // Before Qt opens the display: a display is named (or a platform chosen), X11 is taken
    // where it is there too, its screen number is one Qt can use, and the scale settings are
    // numbers, a scale below 1 taken over by the program.
    // The arguments are the program's as given (Qt's -display among them).
    static bool beforeDisplayOpens(int argc, char** argv);
    // Once it is open: missing fonts are told (the game runs on), the screen shows enough
    // colours, and the scale Qt draws at is settled (which may start the program again, with
    // `given`: its arguments as it was started with them, before Qt took its own).
    static bool onceDisplayIsOpen(const char* program, const std::vector<std::string>& given);

    // The display the arguments (-display) or else the environment names, X11's first;
    // nullptr when none is named.
    static const char* namedDisplay();

private:
    static const char* displayArgument(int argc, char** argv);
    // The X11 display: -display's, or else DISPLAY's; nullptr when neither names one.
    static const char* x11Display();
    static void preferX11WhereAvailable();
    static void tellMissingFonts();
    static bool displayAvailable();

    static inline const char* displayArgument_ = nullptr;
};
