#include "Fonts.h"
#include "Form1.h"
#include "QtPlatform.h"
#include "Translations.h"

#include <QApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>

namespace {
// Without a display Qt would abort with a long message; say plainly what is wrong instead.
bool displayAvailable()
{
    const char* platformName = std::getenv("QT_QPA_PLATFORM");
    if (platformName && *platformName)
        return true;
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}
} // namespace

int main(int argc, char* argv[])
{
    if (!displayAvailable()) {
        std::fprintf(stderr, "tumblet: no display found (DISPLAY is not set); "
                             "to run without a screen use: xvfb-run -a %s\n", argv[0]);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tumblet");
    QGuiApplication::setDesktopFileName("org.tumblet.Tumblet");
    Fonts::installApplicationDefault();
    Translations::installJapanese();
    QtPlatform platform;
    Form1 window(platform);
    window.show();
    return app.exec();
}
