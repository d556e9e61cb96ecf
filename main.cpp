#include "platform/QtPlatform.h"
#include "startup/DisplayGuard.h"
#include "startup/ProgramSetup.h"
#include "startup/StartupChecks.h"
#include "ui/Form1.h"

#include <QApplication>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    // The arguments as given, before Qt takes its own out of argv: a run started again keeps them.
    const std::vector<std::string> given(argv, argv + argc);
    if (!StartupChecks::beforeDisplayOpens(argc, argv))
        return 1;
    DisplayGuard guard(argv[0], StartupChecks::namedDisplay());
    QApplication app(argc, argv);
    guard.release();
    if (!StartupChecks::onceDisplayIsOpen(argv[0], given))
        return 1;
    ProgramSetup::apply();
    QtPlatform platform;
    Form1 window(platform);
    window.show();
    return app.exec();
}
