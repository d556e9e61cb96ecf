#include "ProgramSetup.h"

#include "Look.h"
#include "StartupSettings.h"
#include "Translations.h"
#include "Zoom.h"

#include <QApplication>
#include <QGuiApplication>

void ProgramSetup::apply()
{
    apply(StartupSettings::ownZoom());
}

void ProgramSetup::apply(double zoom)
{
    QApplication::setApplicationName("Tumblet");
    QGuiApplication::setDesktopFileName("org.tumblet.Tumblet");
    Zoom::set(zoom);
    Look::install();
    Translations::installJapanese();
}
