#include "StartupChecks.h"

#include "DisplayGuard.h"
#include "StartupSettings.h"

#include <QByteArray>
#include <cstdlib>

bool StartupChecks::beforeDisplayOpens(const char* program)
{
    if (!displayAvailable()) {
        DisplayGuard::reportNoDisplay(program, nullptr);
        return false;
    }
    preferX11WhereAvailable();
    const char* x11 = std::getenv("DISPLAY");
    if (!StartupSettings::screenNumberUsable(x11)) {
        DisplayGuard::reportNoDisplay(program, x11, "no such screen");
        return false;
    }
    return StartupSettings::settleScale(program) && StartupSettings::scaleSettingsAreNumbers(program);
}

bool StartupChecks::onceDisplayIsOpen(const char* program, char** argv)
{
    return StartupSettings::colourDepthUsable(program) && StartupSettings::settleScreenScale(program, argv);
}

const char* StartupChecks::namedDisplay()
{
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
    const char* x11 = std::getenv("DISPLAY");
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
