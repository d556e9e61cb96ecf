#include "DisplayGuard.h"
#include "Form1.h"
#include "ProgramSetup.h"
#include "QtPlatform.h"
#include "StartupSettings.h"

#include <QApplication>
#include <cstdlib>

namespace {
// The display the environment names, X11's first; nullptr when none is named.
const char* namedDisplay()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = std::getenv(variable); value && *value)
            return value;
    return nullptr;
}

// Where X11 is there too (XWayland on a Wayland desktop), use it: its window manager draws
// each title bar as the window asks, a minimise button and no maximise button on the main
// window and only a close button on the dialogs, where Qt 6.4's own Wayland title bars show
// all three on every window and cut the dialogs' titles. QT_QPA_PLATFORM still decides.
void preferX11WhereAvailable()
{
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    const char* x11 = std::getenv("DISPLAY");
    if ((!chosen || !*chosen) && x11 && *x11)
        qputenv("QT_QPA_PLATFORM", "xcb");
}

// Without a display Qt would abort with a long message; say plainly what is wrong instead.
bool displayAvailable()
{
    const char* platformName = std::getenv("QT_QPA_PLATFORM");
    if (platformName && *platformName)
        return true;
    return namedDisplay() != nullptr;
}
} // namespace

int main(int argc, char* argv[])
{
    if (!displayAvailable()) {
        DisplayGuard::reportNoDisplay(argv[0], nullptr);
        return 1;
    }
    preferX11WhereAvailable();
    const char* x11 = std::getenv("DISPLAY");
    if (!StartupSettings::screenNumberUsable(x11)) {
        DisplayGuard::reportNoDisplay(argv[0], x11, "no such screen");
        return 1;
    }
    if (!StartupSettings::settleScale(argv[0]) || !StartupSettings::scaleSettingsAreNumbers(argv[0]))
        return 1;
    DisplayGuard guard(argv[0], namedDisplay());
    QApplication app(argc, argv);
    guard.release();
    if (!StartupSettings::colourDepthUsable(argv[0]) || !StartupSettings::settleScreenScale(argv[0], argv))
        return 1;
    ProgramSetup::apply();
    QtPlatform platform;
    Form1 window(platform);
    window.show();
    return app.exec();
}
