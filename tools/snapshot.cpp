// Renders the main window to a PNG without a screen, for a chosen size, pattern and board:
//   tumblet-snapshot --size 4 --pattern 2 [--diag 0,5,7] [--dealt] [--about] out.png
// --diag lists the cells that show the diagonal piece (the rest show the plus piece);
// --dealt deals a game from a fixed seed first; --about also renders the about box with its
// strip shown, to out-about.png; --settings renders the settings dialog to out-settings.png;
// --helpview renders the help window at a page (index.html by default) to out-help.png.
#include "core/GameState.h"
#include "core/GameTexts.h"
#include "core/ProgramNames.h"
#include "core/TargetPatterns.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/HistoryStrip.h"
#include "help/HelpBrowser.h"
#include "help/HelpDesk.h"
#include "help/HelpWindow.h"
#include "platform/QtPlatform.h"
#include "startup/ProgramSetup.h"
#include "startup/StartupSettings.h"
#include "ui/Form1.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QEventLoop>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <QTimer>
#include <cstdio>
#include <random>

namespace {
// A repeatable source so the same command always gives the same picture.
class FixedRandom : public RandomSource {
public:
    // The clock is ignored: each reseed starts the same sequence again, so it makes no difference
    // how many numbers were drawn before it.
    void reseedFromClock() override { engine_.seed(20261220u); }
    double nextFraction() override { return fractionOf(engine_()); }

private:
    // Seeded here as well, so numbers drawn before any reseed repeat from run to run too.
    std::mt19937 engine_{20261220u};
};

// Behaves as the Qt platform except for its random numbers. The source is a member handed out by
// reference, so this object must outlive the window that uses it; main declares it first for that
// reason.
class SnapshotPlatform : public QtPlatform {
public:
    RandomSource& random() override { return random_; }

private:
    FixedRandom random_;
};

// Replaces the whole board, first with plus pieces and then with the listed diagonals, so cells
// left out of the list lose what a deal gave them. On a 3x3 board the cells are 0 to 8: "0,5,9"
// sets cells 0 and 5 and drops 9. A repeated cell changes nothing.
void layBoard(Form1& window, const QString& diagonalCells)
{
    GameState& g = state();
    for (int i = 0; i < g.SizeX * g.SizeY; ++i)
        g.Board[i] = CellPlus;
    for (const QString& cell : diagonalCells.split(',', Qt::SkipEmptyParts)) {
        const int i = cell.toInt();
        if (i >= 0 && i < g.SizeX * g.SizeY)
            g.Board[i] = CellDiag;
    }
    // Writing the shared state does not go through the window, so each cell is also handed to it
    // for display.
    for (int i = 0; i < g.SizeX * g.SizeY; ++i)
        window.showBoardPiece(i, g.Board[i]);
}
} // namespace

namespace {
// The file beside the main picture for one more window: out.png gives out-about.png.
QString besideOut(const QString& out, const QString& window)
{
    const QString stem = out.endsWith(".png") ? out.chopped(4) : out;
    return stem + '-' + window + ".png";
}
} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!StartupSettings::settleScale(argv[0]))
        return 2;
    QApplication app(argc, argv);
    ProgramSetup::apply();
    SnapshotPlatform snapshotPlatform;

    QCommandLineParser parser;
    parser.addHelpOption();
    parser.addOption({"size", "Board size, 3 to 5.", "n", "3"});
    parser.addOption({"pattern", "Target pattern, 1 to 5.", "p", "1"});
    parser.addOption({"diag", "Cells showing the diagonal piece, comma-separated.", "cells"});
    parser.addOption({"dealt", "Deal a game (fixed seed) before rendering."});
    parser.addOption({"about", "Also render the about box with its strip shown."});
    parser.addOption({"settings", "Also render the settings dialog."});
    parser.addOption({"boxes", "Also render the three message boxes, to out-box0.png, -box52.png, -box65.png."});
    parser.addOption({"helpview", "Also render the help window at a page.", "page"});
    parser.addPositionalArgument("out", "The PNG file to write.");
    parser.process(app);
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);
    const int size = parser.value("size").toInt();
    const int pattern = parser.value("pattern").toInt();
    if (!TargetPatterns::isValidSize(size) || !TargetPatterns::isValidPattern(pattern - 1)) {
        std::fprintf(stderr, "tumblet-snapshot: size must be %d to %d and pattern 1 to %d\n", MinSize, MaxSize,
                     TargetPatterns::Count);
        return 2;
    }

    Form1 window(snapshotPlatform);
    state().setSize(size);
    state().Pattern = static_cast<int16_t>(pattern - 1);
    window.Init();
    if (parser.isSet("dealt"))
        window.game().deal();
    if (parser.isSet("diag"))
        layBoard(window, parser.value("diag"));
    window.show();
    QApplication::processEvents();

    const QString out = parser.positionalArguments().first();
    if (!window.grab().save(out)) {
        std::fprintf(stderr, "tumblet-snapshot: cannot write %s\n", qPrintable(out));
        return 1;
    }
    if (parser.isSet("about")) {
        window.Info->trigger();
        Form2* about = window.aboutBox();
        about->Picture2->show();
        QApplication::processEvents();
        about->grab().save(besideOut(out, "about"));
    }
    if (parser.isSet("helpview")) {
        HelpWindow help(snapshotPlatform.helpDesk().findCollection(ProgramNames::HelpFile), ProgramNames::HelpFile, nullptr);
        help.showContents();
        help.browser()->setSource(help.pageFor("contents").resolved(QUrl(parser.value("helpview"))));
        help.show();
        // The contents tree is filled on a worker thread; wait for it, not for a guess.
        QEventLoop filled;
        QObject::connect(help.engine().contentModel(), &QHelpContentModel::contentsCreated, &filled, &QEventLoop::quit);
        QTimer::singleShot(10000, &filled, &QEventLoop::quit);
        if (help.engine().contentModel()->rowCount() == 0)
            filled.exec();
        QApplication::processEvents();
        help.grab().save(besideOut(out, "help"));
    }
    if (parser.isSet("boxes")) {
        const std::pair<int, std::string> boxes[] = {{GameDisplay::StyleOk, GameTexts::completion(true, 12)},
                                                     {GameDisplay::StyleYesNoExclamation, GameTexts::giveUpQuestion()},
                                                     {GameDisplay::StyleOkCancelInformation, GameTexts::exitQuestion()}};
        for (const auto& [style, text] : boxes) {
            auto box = QtPlatform::buildMessageBox(&window, GameTexts::boxTitle(), text, style);
            box->show();
            QApplication::processEvents();
            box->grab().save(besideOut(out, QString("box%1").arg(style)));
        }
    }
    if (parser.isSet("settings")) {
        Form3 dialog(&window);
        dialog.show();
        QApplication::processEvents();
        dialog.grab().save(besideOut(out, "settings"));
    }
    return 0;
}
