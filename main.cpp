#include "DisplayGuard.h"
#include "Look.h"
#include "Form1.h"
#include "QtPlatform.h"
#include "Translations.h"

#include <QApplication>
#include <QGuiApplication>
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
    DisplayGuard guard(argv[0], namedDisplay());
    QApplication app(argc, argv);
    guard.release();
    QApplication::setApplicationName("Tumblet");
    QGuiApplication::setDesktopFileName("org.tumblet.Tumblet");
    Look::install();
    Translations::installJapanese();
    QtPlatform platform;
    Form1 window(platform);
    window.show();
    return app.exec();
}
