/*
 * Gives Qt the title and desktop id, then installs the look and the translators for the whole
 * application.
 */
#include "ProgramSetup.h"

#include "Translations.h"
#include "controls/Look.h"
#include "core/ProgramNames.h"

#include <QApplication>
#include <QGuiApplication>

void ProgramSetup::apply()
{
    QApplication::setApplicationName(ProgramNames::Title);
    QGuiApplication::setDesktopFileName(ProgramNames::DesktopId);
    Look::install();
    Translations::installJapanese();
}
