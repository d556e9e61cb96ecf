#include "StartupChecks.h"

#include "DisplayGuard.h"
#include "MemoryLimit.h"
#include "StartupSettings.h"
#include "controls/Fonts.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <cstring>

bool StartupChecks::beforeDisplayOpens(int argc, char** argv)
{
    const char* program = argv[0];
    if (!MemoryLimit::fitProgram(program))
        return false;
    displayArgument_ = displayArgument(argc, argv);
    if (!displayAvailable()) {
        DisplayGuard::reportNoDisplay(program, nullptr);
        return false;
    }
    preferX11WhereAvailable();
    const char* x11 = x11Display();
    if (!StartupSettings::screenNumberUsable(x11)) {
        DisplayGuard::reportNoDisplay(program, x11, "no such screen");
        return false;
    }
    return StartupSettings::settleScale(program) && StartupSettings::scaleSettingsAreNumbers(program);
}

bool StartupChecks::onceDisplayIsOpen(const char* program, const std::vector<std::string>& given)
{
    tellMissingFonts();
    return StartupSettings::colourDepthUsable(program) && StartupSettings::settleScreenScale(program, given);
}

const char* StartupChecks::displayArgument(int argc, char** argv)
{
    // Qt takes "-display NAME" (and "--display NAME") for the X11 display.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "-display") == 0 || std::strcmp(argv[i], "--display") == 0)
            return argv[i + 1];
    return nullptr;
}

const char* StartupChecks::x11Display()
{
    return displayArgument_ ? displayArgument_ : std::getenv("DISPLAY");
}

const char* StartupChecks::namedDisplay()
{
    if (displayArgument_)
        return displayArgument_;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return nullptr;
}

void StartupChecks::preferX11WhereAvailable()
{
    // Where X11 is there too (XWayland on a Wayland desktop), use it: its window manager draws
    // each title bar as the window asks, a minimise button and no maximise button on the main
    // window and only a close button on the dialogs, where Qt 6.4's own Wayland title bars show
    // all three on every window and cut the dialogs' titles. QT_QPA_PLATFORM still decides.
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const char* x11 = x11Display();
    if ((!chosen || !*chosen) && x11 && *x11)
        qputenv("QT_QPA_PLATFORM", "xcb");
}

bool StartupChecks::displayAvailable()
{
    // Without a display Qt would abort with a long message; it is said plainly instead.
    const char* platformName = std::getenv("QT_QPA_PLATFORM");
    if (platformName && *platformName)
        return true;
    return namedDisplay() != nullptr;
}

void StartupChecks::tellMissingFonts()
{
    // The game runs without them, its texts drawn in whatever face is there, or as boxes.
    const QStringList missing = Fonts::missingFaces();
    if (!missing.isEmpty())
        std::fprintf(stderr, "tumblet: the %s %s %s missing, so texts may show as boxes; install the packages named\n",
                     missing.size() > 1 ? "fonts" : "font", qPrintable(missing.join(" and ")),
                     missing.size() > 1 ? "are" : "is");
}
