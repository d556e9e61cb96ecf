// Copied beside an installed tumblet, it looks for the help the way the program does and
// says where it found it. Exit status 0 only when the collection opens and shows its contents.
#include "core/ProgramNames.h"
#include "help/HelpBrowser.h"
#include "help/HelpDesk.h"
#include "help/HelpWindow.h"

#include <QApplication>
#include <QTextBrowser>
#include <cstdio>

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString collection = HelpDesk().findCollection(ProgramNames::HelpFile);
    if (collection.isEmpty()) {
        std::printf("help: not found from %s\n", qPrintable(QCoreApplication::applicationDirPath()));
        return 1;
    }
    HelpWindow window(collection, ProgramNames::HelpFile, nullptr);
    window.showContents();
    const bool shown = window.isUsable() && window.browser()->toPlainText().contains(ProgramNames::Title);
    std::printf("help: %s %s\n", qPrintable(collection), shown ? "opens" : "does not open");
    return shown ? 0 : 1;
}
