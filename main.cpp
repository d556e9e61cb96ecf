#include "DisplayGuard.h"
#include "Form1.h"
#include "ProgramSetup.h"
#include "QtPlatform.h"
#include "StartupChecks.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    if (!StartupChecks::beforeDisplayOpens(argv[0]))
        return 1;
    DisplayGuard guard(argv[0], StartupChecks::namedDisplay());
    QApplication app(argc, argv);
    guard.release();
    if (!StartupChecks::onceDisplayIsOpen(argv[0], argv))
        return 1;
    ProgramSetup::apply();
    QtPlatform platform;
    Form1 window(platform);
    window.show();
    return app.exec();
}
