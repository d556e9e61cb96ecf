/*
 * Judges settings taken from the environment and the opened screen, printing one line to stderr
 * when a scale or colour depth is refused. The display name and scale are checked from text alone,
 * while the colour depth needs a running QGuiApplication.
 */
#include "StartupSettings.h"

#include "Zoom.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {
// X11 numbers its screens from 0; no server has more than a few.
constexpr long MaxScreenNumber = 255;
// 15- and 16-bit screens show the windows' colours closely enough; 8-bit ones do not.
constexpr int FewestColourBits = 15;
} // namespace

bool StartupSettings::screenNumberUsable(const char* display)
{
    if (!display)
        return true;
    // The screen number follows the first dot after the last colon, so dots in a host name do not
    // count: "my.host:0" names no screen, ":0.1" names screen 1.
    const char* colon = std::strrchr(display, ':');
    const char* dot = colon ? std::strchr(colon, '.') : nullptr;
    if (!dot)
        return true;
    const char* digits = dot + 1;
    // At most three digits reach strtol, so it cannot overflow; ":0." and ":0.1000" are refused
    // here, ":0.256" by the limit below.
    if (*digits == '\0' || std::strspn(digits, "0123456789") != std::strlen(digits) || std::strlen(digits) > 3)
        return false;
    return std::strtol(digits, nullptr, 10) <= MaxScreenNumber;
}

// Has to run before the application object is made, because Qt reads QT_SCALE_FACTOR then. An
// unset or blank value passes untouched.
bool StartupSettings::settleScale(const char* program)
{
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    if (asked.trimmed().isEmpty())
        return true;
    char* end = nullptr;
    errno = 0;
    const double scale = std::strtod(asked.constData(), &end);
    const bool whole = end && *end == '\0' && end != asked.constData();
    // The number must fill the whole text: "1.5x" and "1.5 " are refused. ERANGE catches values
    // too large or too small for a double, and isfinite the "inf" and "nan" that strtod accepts.
    if (!whole || errno == ERANGE || !std::isfinite(scale) || scale <= 0) {
        std::fprintf(stderr, "tumblet: QT_SCALE_FACTOR=\"%s\" is not a scale; set a number from %g to %g, or leave it unset, and run %s again\n",
                     asked.constData(), MinScale, MaxScale, program);
        return false;
    }
    const double settled = scale < MinScale ? MinScale : (scale > MaxScale ? MaxScale : scale);
    // A scale below 1 goes to Zoom, and the variable is removed so that Qt does not shrink the
    // windows a second time.
    if (settled < 1) {
        Zoom::set(settled);
        qunsetenv("QT_SCALE_FACTOR");
    } else if (settled != scale) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(settled));
    }
    return true;
}

bool StartupSettings::colourDepthUsable(const char* program)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || screen->depth() >= FewestColourBits)
        return true;
    std::fprintf(stderr, "tumblet: the screen shows %d bits a pixel; Tumblet needs at least %d (set the display to "
                 "thousands of colours or more and run %s again)\n", screen->depth(), FewestColourBits, program);
    return false;
}
