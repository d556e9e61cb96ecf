#include "ProgramSetup.h"

#include "Look.h"
#include "Translations.h"

#include <QApplication>
#include <QGuiApplication>

void ProgramSetup::apply()
{
    QApplication::setApplicationName("Tumblet");
    QGuiApplication::setDesktopFileName("org.tumblet.Tumblet");
    Look::install();
    Translations::installJapanese();
}
