/*
 * Drives a real main window through its menu actions, board clicks, dialogs and deals, and
 * compares the game state, the enabled menu items, the strip in the about box and the texts of
 * message boxes with what is expected. A modal box blocks the trigger or click that opens it, so a
 * test first arranges the answer through modals_ or BoxAnswerer and only then starts the command.
 * Deals let events run while they work, and platform_.onPump lets a test act at a chosen point
 * inside one. The test platform records the program's end, help calls and keyboard looks, so a
 * test can go on and check them afterwards.
 */
#include "BoxAnswerer.h"
#include "ModalDriver.h"
#include "StateCells.h"
#include "TestPlatform.h"
#include "WindowProbe.h"
#include "WindowTest.h"
#include "controls/Announcer.h"
#include "controls/Fonts.h"
#include "controls/OptionButton.h"
#include "controls/PictureBox.h"
#include "controls/PieceImage.h"
#include "core/GameState.h"
#include "core/TargetPatterns.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/HistoryStrip.h"
#include "startup/ProgramSetup.h"
#include "ui/Form1.h"
#include "windowguards/HeldCloseKeyGuard.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <array>
#include <memory>

namespace {
// Turns strip text such as " 4  7 " into {4, 7}. Empty parts have to be skipped: the double space
// between neighbours would otherwise read as 0, which is a valid cell number.
std::vector<int> numbersIn(const QString& text)
{
    std::vector<int> numbers;
    for (const QString& part : text.split(' ', Qt::SkipEmptyParts))
        numbers.push_back(part.toInt());
    return numbers;
}

// Whether Replay, Give up and Settings can be chosen, in that order. The tests meet {0, 0, 1}
// before a first deal, {1, 1, 0} in play and {1, 0, 1} after a finished or abandoned game.
// QCOMPARE needs the comparison operator.
struct MenuStates {
    bool replay, giveUp, settings;
    bool operator==(const MenuStates&) const = default;
};

using MidDealAct = std::function<void(Form1&, ModalDriver&)>;

// One row of the mid-deal table: what the player does while a deal lets events run, and what
// the game must look like once the deal is over.
struct MidDealRow {
    // Needed because Give up can be chosen during a deal only if the game before it was still in
    // play.
    bool gameInPlayFirst = false; // a game in play before the deal, so Give up is offered
    // Each row must fill this one: midDeal() calls it without asking whether it is empty, and
    // calling an empty std::function throws. Only the act at the fifth pump may be left out.
    MidDealAct atThirdPump{};     // at the deal's third pump
    MidDealAct atFifthPump{};     // and at its fifth, where there is anything
    bool ends = false;            // the program ends there
    // From here the defaults describe an undisturbed deal, a 3 by 3 game in play with Replay and
    // Give up offered, so a row names only what differs.
    int mode = ModePlay;
    MenuStates menusAfter{true, true, false};
    int sizeAfter = 3;
    bool boardOnTarget = false;
    bool stripEndsWithTheDeal = false;   // the strip's last six numbers are the last pass
    bool replayRebuildsTheBoard = false; // Replay deals the board the deal left
    bool aboutBoxHidden = false;         // a hidden about box holds the strip
};

// QCOMPARE finds this through the argument's namespace and prints its result on a mismatch. Qt
// frees the text with delete[], which is why it is made by qstrdup.
char* toString(const MenuStates& m)
{
    return qstrdup(QString("RePlay %1, GiveUp %2, SetA %3").arg(m.replay).arg(m.giveUp).arg(m.settings).toUtf8());
}
} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace. QTest
// needs it to carry a MidDealRow in a data column.
Q_DECLARE_METATYPE(MenuStates)
Q_DECLARE_METATYPE(MidDealAct)
Q_DECLARE_METATYPE(MidDealRow)

class CommandsTest : public WindowTest {
    Q_OBJECT

private slots:

    void menuBarAsTheGameHasIt();
    void enablingThroughAWholeGame();
    void solvingFromTheStripEndsWithTheCompletionMessage();
    void replayDealsTheSameBoardAgain();
    // QTest runs a slot named with _data first to build the table, then the test once for each
    // row. init() and cleanup() surround each row, so rows never share a window.
    void giveUp_data();
    void giveUp();
    void exitCancelledLeavesEverythingAsItWas();
    void exitConfirmedEndsTheProgram();
    void closingTheWindowEndsAtOnce();
    void onlyTheHeldKeysRepeatIsIgnored_data();
    void onlyTheHeldKeysRepeatIsIgnored();
    void theKeyboardIsLookedAtOnlyWhileACloseIsInDoubt();
    void settingsShowAndApplyEachChoice();
    void settingsCloseBoxAlsoCloses();
    void openingTheSettingsChoosesNothing();
    void stripToggle_data();
    void stripToggle();
    void stripIsEmptyAfterOkAndReopening();
    void aboutBoxIsModeless();
    void readerPressesBehindTheCompletionBoxDoNothing();
    void nothingStartsAfterTheEnd();
    void noCommandStartsWhileABoxWaits_data();
    void noCommandStartsWhileABoxWaits();
    void stripKeepsTheNewestNumbersInView();
    void helpItemsCallTheHelpEngine();
    void midDeal_data();
    void midDeal();
    void replayAfterSizeChangeStaysOnTheBoard();

private:
    MenuStates menus() const;
    std::vector<int> stripNumbers() const;
    void leftPressOn(QWidget* label, Qt::KeyboardModifiers modifiers, Qt::MouseButton button = Qt::LeftButton);

};

// The values are matched to the fields of MenuStates by position, so the order here must follow
// the order of its declaration.
MenuStates CommandsTest::menus() const
{
    return {window_->RePlay->isEnabled(), window_->GiveUp->isEnabled(), window_->SetA->isEnabled()};
}

// Reads the strip's text whether or not the about box is visible, since a deal writes its moves
// into a hidden box too. Without a box the result is empty, the same as for an empty strip.
std::vector<int> CommandsTest::stripNumbers() const
{
    Form2* about = window_->aboutBox();
    return about ? numbersIn(about->Picture2->text()) : std::vector<int>{};
}

// Presses and releases at the centre of the label, in the label's own coordinates. The button is
// the left one unless the caller names another, as the right button row of stripToggle does.
void CommandsTest::leftPressOn(QWidget* label, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    QTest::mousePress(label, button, modifiers, label->rect().center());
    QTest::mouseRelease(label, button, modifiers, label->rect().center());
}

// Compares the whole lists in order, with "-" standing for a separator, so an added, missing or
// moved item fails as well as a changed text.
void CommandsTest::menuBarAsTheGameHasIt()
{
    Form1& w = *window_;
    QStringList top;
    for (QAction* a : w.menuBar()->actions())
        top << a->text();
    QCOMPARE(top, (QStringList{"ゲーム", "設定", "ヘルプ"}));
    // Settings is a plain item on the bar that acts at once, unlike its two neighbours, which open
    // menus.
    QVERIFY(!w.SetA->menu());
    QStringList game, help;
    for (QAction* a : w.Game->actions())
        game << (a->isSeparator() ? "-" : a->text());
    for (QAction* a : w.Help->actions())
        help << (a->isSeparator() ? "-" : a->text());
    QCOMPARE(game, (QStringList{"スタート", "リプレイ", "ギブアップ", "-", "終了"}));
    QCOMPARE(help, (QStringList{"目次", "キーワードで検索", "-", "HELPについて", "バージョン情報"}));
    // The search also goes down into the menus, so no action of the window may have a shortcut, an
    // underlined letter or a check mark.
    for (QAction* a : w.findChildren<QAction*>()) {
        QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->text()));
        QVERIFY(!a->text().contains('&'));
        QVERIFY(!a->isCheckable());
    }
}

// Follows one window from idle through play, completion, Replay and Give up to the settings
// dialog, comparing the three items after the steps that change them.
void CommandsTest::enablingThroughAWholeGame()
{
    Form1& w = *window_;
    QCOMPARE(menus(), (MenuStates{false, false, true}));
    w.Start->trigger();
    QCOMPARE(menus(), (MenuStates{true, true, false}));
    QCOMPARE(state().Mode, ModePlay);
    const std::vector<int16_t> dealt = StateCells::board();

    const std::vector<int> moves = stripNumbers();
    // Arranged before the first click, because the completion box opens inside the click that
    // finishes the board and holds it until answered. The returned record is filled in when the
    // box appears.
    const auto seen = BoxAnswerer::answerNext(modals_, QMessageBox::Ok);
    // Clicking the dealt moves from newest to oldest takes the deal back. The loop watches for the
    // box as well, since the target may be reached before the strip is used up.
    for (auto it = moves.rbegin(); it != moves.rend() && !seen->shown; ++it)
        WindowProbe::clickCell(w, *it);
    QVERIFY(seen->shown);
    QCOMPARE(menus(), (MenuStates{true, false, true}));

    // A finished game can be dealt again as it was.
    w.RePlay->trigger();
    // The board was solved and is dealt once more, so equality here means Replay restored the
    // starting position and did not make a new deal.
    QCOMPARE(StateCells::board(), dealt);
    QCOMPARE(menus(), (MenuStates{true, true, false}));
    BoxAnswerer::answerNext(modals_, QMessageBox::Yes);
    w.GiveUp->trigger();

    modals_.onNextModal("the settings dialog", [](QWidget* dialog) { static_cast<Form3*>(dialog)->Command1->click(); });
    w.SetA->trigger();
    // Going through the settings withdraws Replay even though nothing was chosen in the dialog;
    // before it, the abandoned game could still be replayed.
    QCOMPARE(menus(), (MenuStates{false, false, true}));
}

void CommandsTest::solvingFromTheStripEndsWithTheCompletionMessage()
{
    Form1& w = *window_;
    w.Start->trigger();
    Form2* about = w.aboutBox();
    // The deal has made an about box to hold the strip, but must not show it to a player who never
    // asked for it.
    QVERIFY(about);
    QVERIFY(!about->isVisible());
    const std::vector<int> moves = stripNumbers();
    // One pass on the 3 by 3 board is six moves, so a shorter strip could not hold a whole one.
    QVERIFY(moves.size() >= 6);

    const auto seen = BoxAnswerer::answerNext(modals_, QMessageBox::Ok);
    int clicks = 0;
    bool lastWasPlus = false;
    for (auto it = moves.rbegin(); it != moves.rend() && !seen->shown; ++it) {
        // Read before the click, because the click changes the board. After the loop it tells what
        // the last clicked cell was, which decides the wording of the message.
        lastWasPlus = state().Board[*it] == CellPlus;
        WindowProbe::clickCell(w, *it);
        ++clicks;
        // viewsProblem() gives an empty text when the views agree with the state. Checking after
        // each click shows which move first made them differ.
        QCOMPARE(WindowProbe::viewsProblem(w), QString());
    }
    QVERIFY(seen->shown);
    // With six clicks, the last on a plus cell, the second line reads "反転回数は 6回です。"; if the last
    // cell was not a plus it reads "回数は 6回です。".
    const QString expected = QString("おめでどう\u3000完成です！！\r\n%1 %2回です。")
                                 .arg(lastWasPlus ? "反転回数は" : "回数は").arg(clicks);
    QCOMPARE(seen->text, expected);
    QCOMPARE(seen->title, QString("Tumblet"));
    QCOMPARE(seen->icon, QMessageBox::NoIcon);
    QCOMPARE(seen->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(state().Mode, ModeIdle);
    QVERIFY(w.SetA->isEnabled());
    // The counter pads its number with one space on each side, so six clicks show as " 6 ".
    QCOMPARE(w.Label2->text(), QString(" %1 ").arg(clicks));

    // The finished board takes no more clicks.
    const std::vector<int16_t> finished = StateCells::board();
    WindowProbe::clickCell(w, 4);
    QCOMPARE(StateCells::board(), finished);
}

// Uses the 4 by 4 board, where a pass is eight moves, and disturbs the deal with two clicks so
// that Replay has both a board and a count to restore.
void CommandsTest::replayDealsTheSameBoardAgain()
{
    Form1& w = *window_;
    fixture_.resize(4);
    w.Start->trigger();
    const std::vector<int16_t> dealt = StateCells::board();
    const std::vector<int> strip = stripNumbers();
    WindowProbe::clickCell(w, 5);
    WindowProbe::clickCell(w, 10);
    QCOMPARE(w.Label2->text(), QString(" 2 "));

    w.RePlay->trigger();

    QCOMPARE(StateCells::board(), dealt);
    QCOMPARE(w.Label2->text(), QString(" 0 "));
    QCOMPARE(state().Count, int16_t(0));
    // Replay leaves only the moves it dealt in the strip, so the whole strip must equal the last
    // pass.
    QCOMPARE(stripNumbers(), StateCells::lastPass());
    // The strip saved from the first deal must end with the same eight numbers. This ties the
    // replayed moves to the original deal and not just to the board they produced.
    QCOMPARE(std::vector<int>(strip.end() - 8, strip.end()), StateCells::lastPass());
    QVERIFY(w.RePlay->isEnabled());
    QCOMPARE(WindowProbe::viewsProblem(w), QString());
}

void CommandsTest::giveUp_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("gaveUp");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
    // NoButton stands for a box closed without choosing an answer, which must keep the game going
    // just as No does.
    QTest::newRow("close box") << int(QMessageBox::NoButton) << false;
}

void CommandsTest::giveUp()
{
    QFETCH(int, button);
    QFETCH(bool, gaveUp);
    Form1& w = *window_;
    w.Start->trigger();
    // One click beforehand gives a count of 1 and a changed board, so a Give up that reset either
    // of them would be noticed.
    WindowProbe::clickCell(w, 0);
    const std::vector<int16_t> before = StateCells::board();

    const auto seen = BoxAnswerer::answerNext(modals_, QMessageBox::StandardButton(button));
    w.GiveUp->trigger();

    QCOMPARE(seen->text, QString("ギブアップしますか？"));
    QCOMPARE(seen->title, QString("Tumblet"));
    QCOMPARE(seen->icon, QMessageBox::Warning);
    QCOMPARE(seen->buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(state().Mode, gaveUp ? ModeIdle : ModePlay);
    // Yes gives {1, 0, 1}, an idle game that can be replayed or configured; No gives {1, 1, 0},
    // the state of play from before the question.
    QCOMPARE(menus(), (MenuStates{true, !gaveUp, gaveUp}));
    QCOMPARE(StateCells::board(), before);
    QCOMPARE(w.Label2->text(), QString(" 1 "));
    // The board stays on view as it was left, but clicks no longer change it.
    if (gaveUp) {
        WindowProbe::clickCell(w, 4);
        QCOMPARE(StateCells::board(), before);
    }
}

// Takes the board, menus, mode and count after one move and expects Cancel to leave them all
// alone, with the window still open.
void CommandsTest::exitCancelledLeavesEverythingAsItWas()
{
    Form1& w = *window_;
    w.Start->trigger();
    WindowProbe::clickCell(w, 2);
    const std::vector<int16_t> before = StateCells::board();
    const MenuStates menusBefore = menus();

    const auto seen = BoxAnswerer::answerNext(modals_, QMessageBox::Cancel);
    w.Fin->trigger();

    QCOMPARE(seen->text, QString("Tumbletを終了します。"));
    QCOMPARE(seen->title, QString("Tumblet"));
    QCOMPARE(seen->icon, QMessageBox::Information);
    QCOMPARE(seen->buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY(!platform_.ended);
    QCOMPARE(StateCells::board(), before);
    QCOMPARE(menus(), menusBefore);
    QCOMPARE(state().Mode, ModePlay);
    QCOMPARE(state().Count, int16_t(1));
    QVERIFY(w.isVisible());
}

void CommandsTest::exitConfirmedEndsTheProgram()
{
    BoxAnswerer::answerNext(modals_, QMessageBox::Ok);
    window_->Fin->trigger();
    QVERIFY(platform_.ended);
}

// No answer is arranged for a box: unlike the Exit item, closing the window asks nothing. The
// about box is open so that it is seen neither to keep the program alive nor to make it end twice.
void CommandsTest::closingTheWindowEndsAtOnce()
{
    Form1& w = *window_;
    w.Info->trigger();
    QVERIFY(w.aboutBox()->isVisible());
    QVERIFY(w.close());
    QVERIFY(platform_.ended);
    QCOMPARE(platform_.endings, 1);
}

void CommandsTest::settingsShowAndApplyEachChoice()
{
    Form1& w = *window_;
    // Starts from values other than the defaults, size 4 and pattern 2, so the dialog has to show
    // the current choices to pass. The game is then given up because the settings can't be opened
    // in play.
    fixture_.layOut(4, 2);
    w.Start->trigger();
    BoxAnswerer::answerNext(modals_, QMessageBox::Yes);
    w.GiveUp->trigger();
    QVERIFY(w.RePlay->isEnabled());

    // What the player sees at each step, written down inside the dialog and checked after it.
    struct Seen {
        bool isSettings = false, toolWindow = false;
        QSize size;
        QString heading;
        std::array<bool, 3> sizes{};
        std::array<bool, 5> patterns{};
        int16_t modeAtOpen = -2, checkAtOpen = -2;
        // These start at values the checks below refuse, 0 against the expected 5 here and -1
        // against 3 for the pattern, so a step that never ran can't pass unnoticed.
        int16_t sizeAfterFive = 0;
        int widthAtFive = 0;
        QString viewsAtFive;
        int16_t patternAfterFour = -1;
        std::vector<PieceImage*> boardFront, targetFront;
        bool pattern3StillChecked = true;
        // Choices told to the window: none for opening, one a click.
        int choices = 0;
        // Every option carries its target from the start.
        bool describedAtOpen = false;
    } seen;
    // Cells are numbered row by row from 0, so on a 3 by 3 board these are the middle row and the
    // middle column.
    const int plusSign[] = {1, 3, 4, 5, 7};
    // A failed check inside this function would only return from it and leave the dialog waiting
    // for someone to close it. The checks therefore stand after trigger() has returned.
    modals_.onNextModal("the settings dialog", [&](QWidget* modal) {
        auto* dialog = qobject_cast<Form3*>(modal);
        // If another kind of window came up, nothing more is recorded and the first check after
        // trigger() names the problem.
        if (!(seen.isSettings = dialog != nullptr))
            return;
        seen.toolWindow = dialog->windowFlags().testFlag(Qt::Tool);
        seen.size = dialog->size();
        seen.heading = dialog->Label1->text();
        for (int k = 0; k < 3; ++k)
            seen.sizes[k] = dialog->Option1[k]->isChecked();
        for (int k = 0; k < 5; ++k)
            seen.patterns[k] = dialog->Option2[k]->isChecked();
        seen.modeAtOpen = state().Mode;
        seen.checkAtOpen = Checkpattern();
        // The dialog is also the context object, so the connection ends with it and can't be
        // called later. It is made after opening, and each later choice adds one.
        QObject::connect(dialog, &Form3::chosen, dialog, [&] { ++seen.choices; });
        seen.describedAtOpen = true;
        for (OptionButton* option : dialog->findChildren<OptionButton*>())
            seen.describedAtOpen = seen.describedAtOpen && option->accessibleDescription().contains("キャラクタ");

        // Option k of the first group stands for size k + 3, so index 2 asks for 5 by 5. The
        // values are read while the dialog is still open, because a choice must reach the window
        // at once.
        QTest::mouseClick(dialog->Option1[2], Qt::LeftButton);
        seen.sizeAfterFive = state().SizeX;
        seen.widthAtFive = w.width();
        seen.viewsAtFive = WindowProbe::viewsProblem(w);

        // Back to 3 by 3 first, since the plus sign's cell numbers hold only for that size.
        QTest::mouseClick(dialog->Option1[0], Qt::LeftButton);
        // The second group counts from 0 like state().Pattern, so index 3 sets pattern 3.
        QTest::mouseClick(dialog->Option2[3], Qt::LeftButton);
        seen.patternAfterFour = state().Pattern;
        // Asks which picture lies in front at each cell, with true for the board and false for the
        // target.
        for (int cell : plusSign) {
            seen.boardFront.push_back(WindowProbe::pictureAt(w, true, cell));
            seen.targetFront.push_back(WindowProbe::pictureAt(w, false, cell));
        }
        // Index 2 was the checked option at opening; choosing index 3 must have cleared it.
        seen.pattern3StillChecked = dialog->Option2[2]->isChecked();
        QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    });
    w.SetA->trigger();

    QVERIFY2(seen.isSettings, "the settings dialog did not open");
    QVERIFY(seen.toolWindow);
    QCOMPARE(seen.size, QSize(204, 140));
    QCOMPARE(seen.heading, QString("ゲームの設定"));
    QCOMPARE(seen.sizes, (std::array<bool, 3>{false, true, false}));
    QCOMPARE(seen.patterns, (std::array<bool, 5>{false, false, true, false, false}));
    // Load laid the board on the target, idle.
    QCOMPARE(seen.modeAtOpen, ModeIdle);
    QCOMPARE(seen.checkAtOpen, int16_t(0));
    QCOMPARE(seen.sizeAfterFive, int16_t(5));
    QCOMPARE(seen.widthAtFive, 456);
    QCOMPARE(seen.viewsAtFive, QString());
    QCOMPARE(seen.patternAfterFour, int16_t(3));
    for (size_t k = 0; k < std::size(plusSign); ++k) {
        // Compares pointers, so the very widget from Image2 has to be in front on the board, and
        // the one from Image5 on the target.
        QCOMPARE(seen.boardFront.at(k), w.Image2[plusSign[k]]);
        QCOMPARE(seen.targetFront.at(k), w.Image5[plusSign[k]]);
    }
    QVERIFY(!seen.pattern3StillChecked);
    // Size 5, size 3 and pattern 3 make three reports. The closing button must add none.
    QCOMPARE(seen.choices, 3);
    QVERIFY(seen.describedAtOpen);

    // The dialog must be destroyed and not just hidden, or it would still be found among the
    // window's children.
    QVERIFY(w.findChildren<Form3*>().isEmpty());
    QCOMPARE(state().SizeX, int16_t(3));
    QCOMPARE(state().Pattern, int16_t(3));
    QCOMPARE(state().Mode, ModeIdle);
    QCOMPARE(menus(), (MenuStates{false, false, true}));
    QCOMPARE(WindowProbe::viewsProblem(w), QString());
}

// Closing the dialog by its frame must end as its button does: the dialog is gone, Replay is
// withdrawn and the board lies on the target.
void CommandsTest::settingsCloseBoxAlsoCloses()
{
    Form1& w = *window_;
    w.Start->trigger();
    BoxAnswerer::answerNext(modals_, QMessageBox::Yes);
    w.GiveUp->trigger();
    modals_.onNextModal("the settings dialog", [](QWidget* dialog) { dialog->close(); });
    w.SetA->trigger();
    QVERIFY(w.findChildren<Form3*>().isEmpty());
    QVERIFY(!w.RePlay->isEnabled());
    QCOMPARE(Checkpattern(), int16_t(0));
}

// Opening the dialog and going through it by Tab chooses nothing: no choice is reported, and
// the main window says nothing, until an option is chosen.
void CommandsTest::openingTheSettingsChoosesNothing()
{
    Form1& w = *window_;
    // The counts start at -1 because 0 is the expected result; a dialog that never opened would
    // otherwise pass.
    struct {
        int choices = -1;
        int heard = -1;
        int choicesAfterDown = -1;
    } seen;
    modals_.onNextModal("the settings dialog", [&](QWidget* modal) {
        auto* dialog = qobject_cast<Form3*>(modal);
        if (!dialog)
            return;
        int choices = 0;
        QObject::connect(dialog, &Form3::chosen, dialog, [&] { ++choices; });
        QSignalSpy said(w.announcer(), &Announcer::said);
        // The focus moves with each Tab, so the receiver is looked up again each time. The dialog
        // itself takes the key if nothing has the focus.
        for (int tab = 0; tab < 3; ++tab)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : dialog, Qt::Key_Tab);
        // Lets queued announcements arrive before they are counted.
        QApplication::processEvents();
        seen.choices = choices;
        seen.heard = int(said.count());
        // A key that does choose is counted, so the count above could have seen one.
        QTest::keyClick(dialog->Option1[1], Qt::Key_Down);
        seen.choicesAfterDown = choices;
        dialog->close();
    });
    w.SetA->trigger();
    QCOMPARE(seen.choices, 0);
    QCOMPARE(seen.heard, 0);
    QCOMPARE(seen.choicesAfterDown, 1);
}

void CommandsTest::stripToggle_data()
{
    // An index into the about box's Label1, not a text. Modifiers and button are stored as int and
    // turned back into Qt types in the test.
    QTest::addColumn<int>("label");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("toggles");
    const int ctrlAlt = int(Qt::ControlModifier | Qt::AltModifier);
    QTest::newRow("ctrl+alt on the version line") << 1 << ctrlAlt << int(Qt::LeftButton) << true;
    QTest::newRow("ctrl+alt on the title") << 0 << ctrlAlt << int(Qt::LeftButton) << true;
    QTest::newRow("ctrl+alt on a credit line") << 3 << ctrlAlt << int(Qt::LeftButton) << true;
    QTest::newRow("ctrl alone") << 1 << int(Qt::ControlModifier) << int(Qt::LeftButton) << false;
    QTest::newRow("alt alone") << 2 << int(Qt::AltModifier) << int(Qt::LeftButton) << false;
    // An extra key spoils the combination: the modifiers must be exactly Ctrl and Alt, not merely
    // include them.
    QTest::newRow("ctrl+alt+shift") << 1 << int(ctrlAlt | Qt::ShiftModifier) << int(Qt::LeftButton) << false;
    QTest::newRow("ctrl+alt, right button") << 1 << ctrlAlt << int(Qt::RightButton) << false;
    QTest::newRow("no keys") << 0 << 0 << int(Qt::LeftButton) << false;
}

// The strip starts hidden in a box that is itself visible. A matching press shows it and a second
// one hides it again; any other press must leave it hidden.
void CommandsTest::stripToggle()
{
    QFETCH(int, label);
    QFETCH(int, modifiers);
    QFETCH(int, button);
    QFETCH(bool, toggles);
    Form1& w = *window_;
    w.Start->trigger();
    w.Info->trigger();
    Form2* about = w.aboutBox();
    QVERIFY(about->isVisible());
    QVERIFY(about->Picture2->isHidden());

    leftPressOn(about->Label1[label], Qt::KeyboardModifiers(modifiers), Qt::MouseButton(button));
    QCOMPARE(about->Picture2->isVisible(), toggles);
    if (toggles) {
        QCOMPARE(stripNumbers(), StateCells::lastPass());
        leftPressOn(about->Label1[label], Qt::KeyboardModifiers(modifiers), Qt::MouseButton(button));
        QVERIFY(about->Picture2->isHidden());
    }
}

void CommandsTest::stripIsEmptyAfterOkAndReopening()
{
    Form1& w = *window_;
    w.Start->trigger();
    w.Info->trigger();
    QVERIFY(!stripNumbers().empty());
    // A QPointer becomes null when its object is destroyed, so it can tell a deleted box from a
    // hidden one.
    const QPointer<Form2> closed = w.aboutBox();
    QTest::mouseClick(w.aboutBox()->Command1, Qt::LeftButton);
    // The window must forget the box at once, before the object itself has been deleted.
    QVERIFY(!w.aboutBox());
    // Unloaded is gone, not kept hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(closed.isNull(), "the about box's OK hid the box but kept it");
    w.Info->trigger();
    Form2* again = w.aboutBox();
    QVERIFY(again && again->isVisible());
    // The numbers went with the old box; a new one starts with an empty, hidden strip although a
    // game is in play.
    QVERIFY(again->Picture2->text().isEmpty());
    QVERIFY(again->Picture2->isHidden());
    QCOMPARE(again->Label1[1]->text(), QString("32bit  (Ver 1.00)"));
    // A later deal writes into the box that is open.
    w.Start->trigger();
    // The deal must write into the box the player has open and not replace it with another.
    QCOMPARE(w.aboutBox(), again);
    QVERIFY(!stripNumbers().empty());
}

void CommandsTest::stripKeepsTheNewestNumbersInView()
{
    // Two strips that end with the same numbers look the same once the line is full: the
    // oldest numbers go out of view on the left.
    Form1& w = *window_;
    w.Info->trigger();
    HistoryStrip* strip = w.aboutBox()->Picture2;
    strip->show();
    // Prints five numbers of the caller's choice and then the same forty each time, 0 to 24
    // followed by 0 to 14, and returns a picture of the strip.
    const auto fill = [strip](const QList<int>& oldest) {
        strip->clear();
        for (int cell : oldest)
            strip->print(QString(" %1 ").arg(cell));
        for (int i = 0; i < 40; ++i)
            strip->print(QString(" %1 ").arg(i % 25));
        return strip->grab().toImage();
    };
    // The same numbers in another order: the same width before the common end.
    QCOMPARE(fill({13, 14, 15, 16, 17}), fill({17, 16, 15, 14, 13}));
}

namespace {
// Whether the board's own keys, H, D, T and S, had anything said.
bool boardKeysAnswer(Form1& w)
{
    // The spy has to exist before the keys are sent. They go straight to the board's widget, so
    // the answer does not depend on where the focus is.
    QSignalSpy said(w.announcer(), &Announcer::said);
    for (Qt::Key k : {Qt::Key_H, Qt::Key_D, Qt::Key_T, Qt::Key_S})
        QTest::keyClick(w.Picture1, k);
    QCoreApplication::processEvents();
    return !said.isEmpty();
}
} // namespace

void CommandsTest::noCommandStartsWhileABoxWaits_data()
{
    // The object name of the action that opens the box; the test finds the action by it.
    QTest::addColumn<QString>("box");
    QTest::newRow("give up") << "GiveUp";
    QTest::newRow("exit") << "Fin";
    // Opened outside play only; the board stays as laid.
    QTest::newRow("settings") << "SetA";
}

void CommandsTest::noCommandStartsWhileABoxWaits()
{
    QFETCH(QString, box);
    Form1& w = *window_;
    const bool settings = box == "SetA";
    if (!settings)
        w.Start->trigger();
    // Mode, board and count are noted before the box opens and must be the same once it has
    // closed.
    const int16_t mode = state().Mode;
    const std::vector<int16_t> dealt = StateCells::board();
    const int16_t count = state().Count;
    // Runs inside the box's own event loop, so everything it triggers arrives while the first
    // command is still waiting for its answer.
    modals_.onNextModal("the question", [&](QWidget* first) {
        // Every menu command, as clicks racing the box would reach them, and a screen
        // reader's presses, which play from the box's own event loop.
        for (QAction* item : {w.Start, w.RePlay, w.GiveUp, w.Fin, w.SetA, w.Info})
            item->trigger();
        for (int cell : {0, 4, 8})
            WindowProbe::pressByReader(w, cell);
        // The board's own keys, as a key that reached it would press them.
        QVERIFY2(!boardKeysAnswer(w), "a key of the board answered behind the box");
        // A reader's "show menu" on each item of the bar.
        QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(w.menuBar());
        // The bar's interface may be null, in which case the loop does nothing.
        for (int i = 0; bar && i < bar->childCount(); ++i)
            if (QAccessibleActionInterface* item = bar->child(i)->actionInterface())
                item->doAction(QAccessibleActionInterface::showMenuAction());
        // The second round runs whatever the first one queued, so a menu that opens late is seen
        // too.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        for (QMenu* menu : w.menuBar()->findChildren<QMenu*>())
            QVERIFY2(!menu->isVisible(), qPrintable(menu->title() + " opened over the box"));
        // Refuses the question, with No for Give up and Cancel for Exit, so that any change found
        // later comes from the commands sent behind the box.
        if (auto* question = qobject_cast<QMessageBox*>(first))
            question->button(question->standardButtons().testFlag(QMessageBox::No) ? QMessageBox::No : QMessageBox::Cancel)->click();
        // The settings row shows a Form3 in place of a message box, so for each row only one of
        // the two casts succeeds.
        if (auto* dialog = qobject_cast<Form3*>(first))
            dialog->Command1->click();
    });
    // Returns only after the box has been answered, so the checks below see the final state.
    w.findChild<QAction*>(box)->trigger();
    QStringList overTheBox;
    // The test platform notes the text of each box asked for while another was open. A second box
    // would be listed here even if it was closed again.
    for (const std::string& text : platform_.boxesOverABox)
        overTheBox << QString::fromStdString(text);
    QVERIFY2(overTheBox.isEmpty(), qPrintable("a box asked over the open one: " + overTheBox.join(", ")));
    QCOMPARE(state().Count, count);
    QVERIFY2(!w.aboutBox() || !w.aboutBox()->isVisible(), "the about box opened inside the box");
    QVERIFY2(!w.menuBar()->activeAction(), "the bar was left highlighted");
    QCOMPARE(StateCells::board(), dealt);
    QCOMPARE(state().Mode, mode);
    QVERIFY(!platform_.ended);
}

void CommandsTest::readerPressesBehindTheCompletionBoxDoNothing()
{
    Form1& w = *window_;
    w.Start->trigger();
    const std::vector<int> moves = stripNumbers();
    QVERIFY(moves.size() >= 6);
    bool pressedBehind = false;
    // Presses all nine cells while the completion box is up and lets the queued presses play
    // before answering it. The flag also stops the clicking loop below.
    modals_.onNextModal("the completion message", [&](QWidget* box) {
        for (int cell = 0; cell < 9; ++cell)
            WindowProbe::pressByReader(w, cell);
        QCoreApplication::processEvents();
        pressedBehind = true;
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    // Works out the nine cells of the current pattern at size 3, the board that must remain once
    // the game is solved.
    const std::vector<int16_t> target = [] {
        std::vector<int16_t> cells;
        for (int i = 0; i < 9; ++i)
            cells.push_back(TargetPatterns::targetValue(state().Pattern, 3, i));
        return cells;
    }();
    for (auto it = moves.rbegin(); it != moves.rend() && !pressedBehind; ++it)
        WindowProbe::clickCell(w, *it);
    QVERIFY(pressedBehind);
    // A press still queued when the box closed gets its turn here, so a late change would show in
    // the comparison.
    QCoreApplication::processEvents();
    QCOMPARE(StateCells::board(), target);
    QCOMPARE(state().Mode, ModeIdle);
    QCOMPARE(platform_.boxesOverABox.size(), size_t(0));
}

// Closing the window in the middle of a game ends the program, but the objects live on in the
// test. That makes it possible to send them commands that must be ignored.
void CommandsTest::nothingStartsAfterTheEnd()
{
    Form1& w = *window_;
    w.Start->trigger();
    const std::vector<int16_t> dealt = StateCells::board();
    w.close();
    QVERIFY(platform_.ended);
    // Whatever was queued when the window closed: menu commands, clicks, a reader's presses.
    for (QAction* item : {w.Start, w.RePlay, w.GiveUp, w.Fin, w.SetA, w.Index, w.Key_Search, w.About_Help, w.Info})
        item->trigger();
    WindowProbe::clickCell(w, 4);
    for (int cell : {0, 4, 8})
        WindowProbe::pressByReader(w, cell);
    QVERIFY2(!boardKeysAnswer(w), "a key of the board answered after the end");
    QCOMPARE(StateCells::board(), dealt);
    QCOMPARE(state().Count, int16_t(0));
    QVERIFY2(platform_.helpCalls.empty(), "the help was asked for after the end");
    QVERIFY2(!w.aboutBox() || !w.aboutBox()->isVisible(), "the about box opened after the end");
    // A box the game asks for itself after the end answers at once and opens nothing.
    QCOMPARE(w.messageBox("Tumblet", "?", GameDisplay::StyleOkCancelInformation), GameDisplay::AnswerCancel);
    QCOMPARE(w.messageBox("Tumblet", "?", GameDisplay::StyleYesNoExclamation), GameDisplay::AnswerNo);
}

// The about box must not be modal, and the game has to stay playable beside it: a deal and a click
// still count one move.
void CommandsTest::aboutBoxIsModeless()
{
    Form1& w = *window_;
    w.Info->trigger();
    QVERIFY(w.aboutBox()->isVisible());
    QVERIFY(!QApplication::activeModalWidget());
    w.Start->trigger();
    WindowProbe::clickCell(w, 4);
    QCOMPARE(state().Count, int16_t(1));
}

void CommandsTest::helpItemsCallTheHelpEngine()
{
    Form1& w = *window_;
    w.Index->trigger();
    w.Key_Search->trigger();
    w.About_Help->trigger();
    // Checked first, because the loop below reads three entries by index.
    QCOMPARE(platform_.helpCalls.size(), size_t(3));
    // One command for each item in the order triggered above: contents, keyword search, help on
    // help.
    const uint32_t commands[] = {3, 0x105, 4};
    for (size_t i = 0; i < 3; ++i) {
        QCOMPARE(platform_.helpCalls[i].file, std::string("Tumblet.hlp"));
        QCOMPARE(platform_.helpCalls[i].command, commands[i]);
        QCOMPARE(platform_.helpCalls[i].keyword, std::string());
    }
    // Contents and help on help send 0; the keyword search sends the address of an empty string.
    QCOMPARE(platform_.helpCalls[0].data, uintptr_t(0));
    QVERIFY2(platform_.helpCalls[1].data != 0, "the keyword search must send the address of an empty keyword");
    QCOMPARE(platform_.helpCalls[2].data, uintptr_t(0));
}

void CommandsTest::midDeal_data()
{
    // What the player does while the deal lets events run (at its third pump, and for the
    // about box also at its fifth), and what the game must look like once the deal is over.
    QTest::addColumn<MidDealRow>("row");
    const MenuStates idle{false, false, true};
    // Arranges the dialog's handler before opening it, then picks index 1, which is size 4, and
    // closes the dialog.
    const auto settingsTo4x4 = [](Form1& w, ModalDriver& modals) {
        modals.onNextModal("the settings dialog", [](QWidget* d) {
            QTest::mouseClick(static_cast<Form3*>(d)->Option1[1], Qt::LeftButton);
            QTest::mouseClick(static_cast<Form3*>(d)->Command1, Qt::LeftButton);
        });
        w.SetA->trigger();
    };
    const auto giveUpAnswering = [](QMessageBox::StandardButton answer) {
        // The answer is captured by value because the returned function runs long after this
        // helper's argument is gone.
        return MidDealAct([answer](Form1& w, ModalDriver& modals) {
            BoxAnswerer::answerNext(modals, answer);
            w.GiveUp->trigger();
        });
    };
    // Keeps all the defaults: a click in the middle of a deal must not count as a move or disturb
    // the game that follows.
    QTest::newRow("board click") << MidDealRow{.atThirdPump = [](Form1& w, ModalDriver&) { WindowProbe::clickCell(w, 4); }};
    QTest::newRow("start again") << MidDealRow{.atThirdPump = [](Form1& w, ModalDriver&) { w.Start->trigger(); },
                                               .stripEndsWithTheDeal = true, .replayRebuildsTheBoard = true};
    QTest::newRow("replay") << MidDealRow{.atThirdPump = [](Form1& w, ModalDriver&) { w.RePlay->trigger(); },
                                          .stripEndsWithTheDeal = true, .replayRebuildsTheBoard = true};
    // Changing the size abandons the deal in progress. What remains is an idle 4 by 4 board lying
    // on its target, not a half dealt game.
    QTest::newRow("settings") << MidDealRow{.atThirdPump = settingsTo4x4, .mode = ModeIdle, .menusAfter = idle,
                                            .sizeAfter = 4, .boardOnTarget = true};
    // The box is closed mid-deal; the rest of the deal goes to a new, hidden one.
    QTest::newRow("about box and its ok")
        << MidDealRow{.atThirdPump = [](Form1& w, ModalDriver&) { w.Info->trigger(); },
                      .atFifthPump = [](Form1& w, ModalDriver&) { QTest::mouseClick(w.aboutBox()->Command1, Qt::LeftButton); },
                      .replayRebuildsTheBoard = true, .aboutBoxHidden = true};
    // Replay stays on offer after giving up in mid-deal, but the row makes no claim about which
    // board it would deal.
    QTest::newRow("give up, yes") << MidDealRow{.gameInPlayFirst = true, .atThirdPump = giveUpAnswering(QMessageBox::Yes),
                                                .mode = ModeIdle, .menusAfter = MenuStates{true, false, true}};
    QTest::newRow("give up, no") << MidDealRow{.gameInPlayFirst = true, .atThirdPump = giveUpAnswering(QMessageBox::No),
                                               .stripEndsWithTheDeal = true, .replayRebuildsTheBoard = true};
    QTest::newRow("exit") << MidDealRow{.atThirdPump = [](Form1& w, ModalDriver& modals) {
                                            BoxAnswerer::answerNext(modals, QMessageBox::Ok);
                                            w.Fin->trigger();
                                        },
                                        .ends = true};
    QTest::newRow("close window") << MidDealRow{.atThirdPump = [](Form1& w, ModalDriver&) { w.close(); }, .ends = true};
    // A burst of menu clicks queued as the window closes: the exit they ask for after the end
    // opens no box of its own, which nothing would ever end.
    QTest::newRow("close window with an exit queued")
        << MidDealRow{.atThirdPump = [](Form1& w, ModalDriver&) {
                          // Both calls are queued and so run only in processEvents() below, after
                          // the window has closed but still inside the deal's pump.
                          QMetaObject::invokeMethod(w.Fin, &QAction::trigger, Qt::QueuedConnection);
                          QMetaObject::invokeMethod(w.Start, &QAction::trigger, Qt::QueuedConnection);
                          w.close();
                          QCoreApplication::processEvents();
                      },
                      .ends = true};
}

// Starts a deal, lets the row act from inside it at the third pump, and checks the game after
// Start has returned. For rows that start another deal or open a box, all of that happens nested
// in this one call.
void CommandsTest::midDeal()
{
    QFETCH(MidDealRow, row);
    Form1& w = *window_;
    if (row.gameInPlayFirst) {
        w.Start->trigger(); // so Give up is offered during the next deal
        QVERIFY(w.GiveUp->isEnabled());
    }
    // Stays at -1 if the deal never reached its third pump, which would mean the row's act never
    // ran.
    int printedBefore = -1;
    platform_.onPump = [&](int pump) {
        if (pump == 3) {
            printedBefore = int(stripNumbers().size());
            row.atThirdPump(w, modals_);
        }
        if (pump == 5 && row.atFifthPump)
            row.atFifthPump(w, modals_);
    };
    // The pumps of an earlier deal must not count, or the third one would fall in the wrong place.
    platform_.pumps = 0;
    w.Start->trigger();
    // The hook refers to local variables of this test, so it must be gone before the test returns,
    // and the Replay below must not set it off.
    platform_.onPump = nullptr;
    QVERIFY(printedBefore >= 0);

    QCOMPARE(platform_.ended, row.ends);
    if (row.ends) {
        // The deal has to stop at the very pump where the program ended: no further pump, and no
        // further number in the strip.
        QCOMPARE(platform_.pumps, 3);
        QCOMPARE(int(stripNumbers().size()), printedBefore);
        return;
    }
    QCOMPARE(WindowProbe::viewsProblem(w), QString());
    QCOMPARE(state().Mode, int16_t(row.mode));
    QCOMPARE(menus(), row.menusAfter);
    QCOMPARE(state().SizeX, int16_t(row.sizeAfter));
    if (row.mode == ModePlay)
        QCOMPARE(state().Count, int16_t(0));
    if (row.boardOnTarget)
        QCOMPARE(Checkpattern(), int16_t(0));
    const std::vector<int> strip = stripNumbers();
    if (row.stripEndsWithTheDeal) {
        // Guards the step six places back from the end, which needs at least six numbers.
        QVERIFY(strip.size() >= 6);
        QCOMPARE(std::vector<int>(strip.end() - 6, strip.end()), StateCells::lastPass());
    }
    if (row.aboutBoxHidden) {
        QVERIFY(w.aboutBox() && !w.aboutBox()->isVisible());
        QVERIFY(!strip.empty());
    }
    if (row.replayRebuildsTheBoard) {
        // Replay must reproduce the board the disturbed deal left, so the moves kept for it have
        // to match what was really drawn.
        const std::vector<int16_t> given = StateCells::board();
        w.RePlay->trigger();
        QCOMPARE(StateCells::board(), given);
    }
}

void CommandsTest::replayAfterSizeChangeStaysOnTheBoard()
{
    Form1& w = *window_;
    // At size 5 a deal can use cells up to 24, while the 3 by 3 board chosen later has only 0 to
    // 8.
    fixture_.resize(5);
    w.Start->trigger();
    BoxAnswerer::answerNext(modals_, QMessageBox::Yes);
    w.GiveUp->trigger();
    modals_.onNextModal("the settings dialog", [](QWidget* d) {
        QTest::mouseClick(static_cast<Form3*>(d)->Option1[0], Qt::LeftButton);
        QTest::mouseClick(static_cast<Form3*>(d)->Command1, Qt::LeftButton);
    });
    w.SetA->trigger();
    // Replay offered again by the next deal, chosen before that deal has drawn anything.
    platform_.onPump = [&](int pump) {
        if (pump == 1)
            w.RePlay->trigger();
    };
    w.Start->trigger();
    platform_.onPump = nullptr;
    for (int cell : StateCells::lastPass())
        QVERIFY(cell >= 0 && cell < 9);
    QCOMPARE(WindowProbe::viewsProblem(w), QString());
    QCOMPARE(state().Mode, ModePlay);
}

namespace {
// X11 key codes of a PC keyboard.
constexpr int F4 = 70, KeyA = 38;
// Builds the set of keys held down: keys({F4, KeyA}) marks 70 and 38, and keys({}) says that none
// is held.
HeldKeys keys(std::initializer_list<int> codes)
{
    HeldKeys held;
    for (int code : codes)
        held.set(size_t(code));
    return held;
}
using MaybeKeys = std::optional<HeldKeys>;
} // namespace

Q_DECLARE_METATYPE(MaybeKeys)

void CommandsTest::onlyTheHeldKeysRepeatIsIgnored_data()
{
    // The keys down at three moments in order: when another window closed, some time after it, and
    // when the main window was asked to close.
    QTest::addColumn<MaybeKeys>("atOtherClose");
    QTest::addColumn<MaybeKeys>("between");
    QTest::addColumn<MaybeKeys>("atMainClose");
    QTest::addColumn<bool>("ignored");
    // An empty set means the keyboard was read and no key is down; nullopt means it can't be read
    // at all. Neither may cause a close to be ignored.
    const MaybeKeys f4 = keys({F4}), none = keys({}), told = std::nullopt;
    QTest::newRow("F4 held on") << f4 << f4 << f4 << true;
    // Further keys don't matter, as long as those held at the first close are all still down.
    QTest::newRow("F4 held on, another key pressed beside it") << f4 << f4 << MaybeKeys(keys({F4, KeyA})) << true;
    // The first and last moments look alike here, so only noticing the release in between tells
    // the new press from a repeat.
    QTest::newRow("F4 let go and pressed again") << f4 << none << f4 << false;
    QTest::newRow("F4 let go, another key held at the click") << f4 << MaybeKeys(keys({KeyA})) << MaybeKeys(keys({KeyA})) << false;
    QTest::newRow("let go just before the main close") << f4 << f4 << none << false;
    QTest::newRow("no keys held: a click, then F4") << none << none << f4 << false;
    QTest::newRow("the window system tells no keys") << told << told << told << false;
}

// A close request for the main window is ignored only while the keys that closed another
// window are all held down still, none let go in between.
void CommandsTest::onlyTheHeldKeysRepeatIsIgnored()
{
    QFETCH(MaybeKeys, atOtherClose);
    QFETCH(MaybeKeys, between);
    QFETCH(MaybeKeys, atMainClose);
    QFETCH(bool, ignored);
    HeldCloseKeyGuard guard(*window_, platform_, nullptr);
    platform_.keysHeld = atOtherClose;
    guard.otherWindowClosed();
    platform_.keysHeld = between;
    // The guard learns of a release by looking again at intervals, so the test waits until it has
    // noticed. Where the keys are unchanged there is nothing to wait for.
    if (between != atOtherClose)
        QTRY_VERIFY2(!guard.closeInDoubt(), "a key let go never ended the doubt");
    platform_.keysHeld = atMainClose;
    // When F4 is let go just before this call, no timed look has come in between, so the guard has
    // to read the keyboard during the call itself.
    QCOMPARE(guard.isRepeatOfAnotherClose(), ignored);
}

// The keyboard is looked at only while a close is in doubt: never before another window
// closes, and never again once the keys held then are let go.
void CommandsTest::theKeyboardIsLookedAtOnlyWhileACloseIsInDoubt()
{
    HeldCloseKeyGuard guard(*window_, platform_, nullptr);
    QVERIFY(!guard.isRepeatOfAnotherClose());
    // With no other window closed, the guard must answer without reading the keyboard.
    QCOMPARE(platform_.keyboardLooks, 0);
    platform_.keysHeld = keys({F4});
    guard.otherWindowClosed();
    // More than two looks show that the guard keeps reading by itself while the key is down, not
    // only when the window closes.
    QTRY_VERIFY2(platform_.keyboardLooks > 2, "the keyboard was not looked at again while F4 was held");
    platform_.keysHeld = keys({});
    QTRY_VERIFY(!guard.closeInDoubt());
    const int looks = platform_.keyboardLooks;
    // Four intervals are long enough for a timer still running to add to the count.
    QTest::qWait(HeldCloseKeyGuard::LookIntervalMs * 4);
    QCOMPARE(platform_.keyboardLooks, looks);
    QVERIFY(!guard.isRepeatOfAnotherClose());
    // Asking once the doubt is over must not cause a look either.
    QCOMPARE(platform_.keyboardLooks, looks);
}

// Provides main() with an application object and runs the slots of the class. Its Q_OBJECT stands
// in a .cpp file, so the generated moc code has to be included after it.
QTEST_MAIN(CommandsTest)
#include "tst_commands.moc"
