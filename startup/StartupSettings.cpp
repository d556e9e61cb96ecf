#include "StartupSettings.h"

#include "controls/Zoom.h"
#include "core/GameState.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <QSizeF>
#include <algorithm>
#include <unistd.h>

namespace {
// X11 numbers its screens from 0; no server has more than a few.
constexpr long MaxScreenNumber = 255;
// 15- and 16-bit screens show the windows' colours closely enough; 8-bit ones do not.
constexpr int FewestColourBits = 15;
// Set in the environment of the program started again with its scale settled, so that run
// takes the scale as it is.
const char* const SettledScale = "TUMBLET_SETTLED_SCALE";
// The main window at 5×5 (456 by 480 pixels) with a window manager's frame, at a scale of 1.
static_assert(MaxSize == 5, "the largest main window's size below is the 5x5 window's: measure it again for MaxSize");
constexpr int LargestWindowWidth = 464;
constexpr int LargestWindowHeight = 508;
// The scale Qt's own settings leave when nothing asks for another.
constexpr double StandardDpi = 96;

bool isPositiveNumber(const QByteArray& text)
{
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.constData(), &end);
    return end && *end == '\0' && end != text.constData() && errno != ERANGE && std::isfinite(value) && value > 0;
}

// Each factor of "1.5;2" or "eDP-1=1.5,HDMI-1=2".
bool screenFactorsAreNumbers(const QByteArray& factors)
{
    for (const QByteArray& entry : factors.split(';').join(',').split(',')) {
        const QByteArray value = entry.contains('=') ? entry.mid(entry.indexOf('=') + 1) : entry;
        if (!entry.trimmed().isEmpty() && !isPositiveNumber(value.trimmed()))
            return false;
    }
    return true;
}

// The largest scale at which the largest main window fits a screen of this many device pixels.
double scaleThatFits(const QSize& devicePixels)
{
    return std::min(double(devicePixels.width()) / LargestWindowWidth, double(devicePixels.height()) / LargestWindowHeight);
}

[[noreturn]] void startAgainAt(double scale, const std::vector<std::string>& arguments)
{
    // Qt's own scale settings give way to the one scale: QT_FONT_DPI at the standard DPI
    // also stands over the X server's Xft.dpi.
    for (const char* variable : {"QT_SCREEN_SCALE_FACTORS", "QT_SCALE_FACTOR", "QT_USE_PHYSICAL_DPI"})
        qunsetenv(variable);
    qputenv("QT_FONT_DPI", QByteArray::number(int(StandardDpi)));
    if (scale > 1)
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale, 'g', 6));
    qputenv(SettledScale, QByteArray::number(scale, 'g', 6));
    std::fflush(nullptr);
    // The list execv reads ends with a null pointer.
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // The program itself, as the kernel knows it: no search of PATH or the current folder.
    execv("/proc/self/exe", argv.data());
    std::perror("tumblet: could not start again with the scale settled");
    std::_Exit(1);
}
} // namespace

bool StartupSettings::screenNumberUsable(const char* display)
{
    if (!display)
        return true;
    const char* colon = std::strrchr(display, ':');
    const char* dot = colon ? std::strchr(colon, '.') : nullptr;
    if (!dot)
        return true;
    const char* digits = dot + 1;
    if (*digits == '\0' || std::strspn(digits, "0123456789") != std::strlen(digits) || std::strlen(digits) > 3)
        return false;
    return std::strtol(digits, nullptr, 10) <= MaxScreenNumber;
}

bool StartupSettings::settleScale(const char* program)
{
    // Started again with the scale settled: below 1 it is the program's to draw.
    const QByteArray settledAt = qgetenv(SettledScale);
    if (!settledAt.isEmpty()) {
        const double scale = std::strtod(settledAt.constData(), nullptr);
        if (scale >= MinScale && scale < 1)
            Zoom::set(scale);
        return true;
    }
    const QByteArray asked = qgetenv("QT_SCALE_FACTOR");
    if (asked.trimmed().isEmpty())
        return true;
    if (!isPositiveNumber(asked)) {
        std::fprintf(stderr, "tumblet: QT_SCALE_FACTOR=\"%s\" is not a scale; set a number from %g to %g, or leave it unset, and run %s again\n",
                     asked.constData(), MinScale, MaxScale, program);
        return false;
    }
    const double scale = std::strtod(asked.constData(), nullptr);
    const double settled = scale < MinScale ? MinScale : (scale > MaxScale ? MaxScale : scale);
    if (settled < 1) {
        Zoom::set(settled);
        qunsetenv("QT_SCALE_FACTOR");
    } else if (settled != scale) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(settled));
    }
    return true;
}

bool StartupSettings::scaleSettingsAreNumbers(const char* program)
{
    const QByteArray factors = qgetenv("QT_SCREEN_SCALE_FACTORS");
    if (!factors.trimmed().isEmpty() && !screenFactorsAreNumbers(factors)) {
        std::fprintf(stderr, "tumblet: QT_SCREEN_SCALE_FACTORS=\"%s\" is not a list of scales; set numbers such as "
                     "1.5 or leave it unset, and run %s again\n", factors.constData(), program);
        return false;
    }
    const QByteArray dpi = qgetenv("QT_FONT_DPI");
    if (!dpi.trimmed().isEmpty() && !isPositiveNumber(dpi.trimmed())) {
        std::fprintf(stderr, "tumblet: QT_FONT_DPI=\"%s\" is not a number of dots per inch; set one such as 96 "
                     "or leave it unset, and run %s again\n", dpi.constData(), program);
        return false;
    }
    return true;
}

bool StartupSettings::settleScreenScale(const char* program, const std::vector<std::string>& arguments)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return true;
    const double ratio = screen->devicePixelRatio();
    const double dpi = screen->logicalDotsPerInch();
    const QSize device = (QSizeF(screen->geometry().size()) * ratio).toSize();
    // Far past any real screen, Qt's own sizes are already gone to nothing.
    const bool sizeKnown = screen->geometry().width() >= LargestWindowWidth / 4
        && screen->geometry().height() >= LargestWindowHeight / 4;
    const bool settled = qEnvironmentVariableIsSet(SettledScale);
    qunsetenv(SettledScale);
    if (settled) {
        if (ratio >= 1 && ratio <= MaxScale)
            return true;
        std::fprintf(stderr, "tumblet: the screen's scale (%g) cannot be brought within %g to %g; run %s again "
                     "with QT_SCALE_FACTOR set\n", ratio, MinScale, MaxScale, program);
        return false;
    }
    const double asked = ratio * (dpi / StandardDpi) * Zoom::factor();
    const double most = sizeKnown ? std::max(MinScale, std::min(MaxScale, scaleThatFits(device))) : 1.0;
    const double scale = sizeKnown ? std::clamp(asked, MinScale, most) : 1.0;
    if (std::abs(scale - asked) < 0.01 && ratio >= 1 && std::abs(dpi - StandardDpi) < 0.5)
        return true;
    startAgainAt(scale, arguments);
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
