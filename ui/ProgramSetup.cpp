/*
 * Names the application and its desktop entry, then installs the program's look and Japanese
 * texts.
 */
#include "ProgramSetup.h"

#include "Look.h"
#include "ProgramNames.h"
#include "Translations.h"

#include <QApplication>
#include <QGuiApplication>

void ProgramSetup::apply()
{
    QApplication::setApplicationName(ProgramNames::Title);
    QGuiApplication::setDesktopFileName(ProgramNames::DesktopId);
    Look::install();
    Translations::installJapanese();
}
