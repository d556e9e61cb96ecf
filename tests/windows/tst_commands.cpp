#include "BoxAnswerer.h"
#include "Fonts.h"
#include "Form1.h"
#include "Form2.h"
#include "Form3.h"
#include "GameState.h"
#include "HistoryStrip.h"
#include "ModalDriver.h"
#include "TargetPatterns.h"
#include "TestPlatform.h"
#include "WindowProbe.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

namespace {
std::vector<int16_t> board()
{
    return std::vector<int16_t>(state().Board, state().Board + state().SizeX * state().SizeY);
}

std::vector<int> histOfLastPass()
{
    return std::vector<int>(state().Hist + 1, state().Hist + 1 + 2 * state().SizeX);
}

std::vector<int> numbersIn(const QString& text)
{
    std::vector<int> numbers;
    for (const QString& part : text.split(' ', Qt::SkipEmptyParts))
        numbers.push_back(part.toInt());
    return numbers;
}

struct MenuStates {
    bool replay, giveUp, settings;
    bool operator==(const MenuStates&) const = default;
};

char* toString(const MenuStates& m)
{
    return qstrdup(QString("RePlay %1, GiveUp %2, SetA %3").arg(m.replay).arg(m.giveUp).arg(m.settings).toUtf8());
}
} // namespace

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuBarAsTheGameHasIt();
    void enablingThroughAWholeGame();
    void solvingFromTheStripEndsWithTheCompletionMessage();
    void replayDealsTheSameBoardAgain();
    void giveUp_data();
    void giveUp();
    void exitCancelledLeavesEverythingAsItWas();
    void exitConfirmedEndsTheProgram();
    void closingTheWindowEndsAtOnce();
    void settingsShowAndApplyEachChoice();
    void settingsCloseBoxAlsoCloses();
    void stripToggle_data();
    void stripToggle();
    void stripIsEmptyAfterOkAndReopening();
    void aboutBoxIsModeless();
    void helpItemsCallTheHelpEngine();
    void midDeal_data();
    void midDeal();
    void replayAfterSizeChangeStaysOnTheBoard();

private:
    MenuStates menus() const;
    std::vector<int> stripNumbers() const;
    void leftPressOn(QWidget* label, Qt::KeyboardModifiers modifiers, Qt::MouseButton button = Qt::LeftButton);

    TestPlatform platform_;
    std::unique_ptr<Form1> window_;
};

void CommandsTest::initTestCase()
{
    Fonts::installApplicationDefault();
}

void CommandsTest::init()
{
    resetState();
    platform_.reset(uint32_t(QTest::currentDataTag() ? qHash(QString(QTest::currentDataTag())) : 7));
    window_ = std::make_unique<Form1>(platform_);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void CommandsTest::cleanup()
{
    window_.reset();
    QTest::qWait(1);
}

MenuStates CommandsTest::menus() const
{
    return {window_->RePlay->isEnabled(), window_->GiveUp->isEnabled(), window_->SetA->isEnabled()};
}

std::vector<int> CommandsTest::stripNumbers() const
{
    Form2* about = window_->aboutBox();
    return about ? numbersIn(about->Picture2->text()) : std::vector<int>{};
}

void CommandsTest::leftPressOn(QWidget* label, Qt::KeyboardModifiers modifiers, Qt::MouseButton button)
{
    QTest::mousePress(label, button, modifiers, label->rect().center());
    QTest::mouseRelease(label, button, modifiers, label->rect().center());
}

void CommandsTest::menuBarAsTheGameHasIt()
{
    Form1& w = *window_;
    QStringList top;
    for (QAction* a : w.menuBar()->actions())
        top << a->text();
    QCOMPARE(top, (QStringList{"ゲーム", "設定", "ヘルプ"}));
    QVERIFY(!w.SetA->menu());
    QStringList game, help;
    for (QAction* a : w.Game->actions())
        game << (a->isSeparator() ? "-" : a->text());
    for (QAction* a : w.Help->actions())
        help << (a->isSeparator() ? "-" : a->text());
    QCOMPARE(game, (QStringList{"スタート", "リプレイ", "ギブアップ", "-", "終了"}));
    QCOMPARE(help, (QStringList{"目次", "キーワードで検索", "-", "HELPについて", "バージョン情報"}));
    for (QAction* a : w.findChildren<QAction*>()) {
        QVERIFY2(a->shortcut().isEmpty(), qPrintable(a->text()));
        QVERIFY(!a->text().contains('&'));
        QVERIFY(!a->isCheckable());
    }
}

void CommandsTest::enablingThroughAWholeGame()
{
    Form1& w = *window_;
    QCOMPARE(menus(), (MenuStates{false, false, true}));
    w.Start->trigger();
    QCOMPARE(menus(), (MenuStates{true, true, false}));
    QCOMPARE(state().Mode, ModePlay);

    const std::vector<int> moves = stripNumbers();
    BoxAnswerer::Seen seen;
    BoxAnswerer::answerNext(QMessageBox::Ok, &seen);
    for (auto it = moves.rbegin(); it != moves.rend() && !seen.shown; ++it)
        WindowProbe::clickCell(w, *it);
    QVERIFY(seen.shown);
    QCOMPARE(menus(), (MenuStates{true, false, true}));

    ModalDriver::onNextModal([](QWidget* dialog) { static_cast<Form3*>(dialog)->Command1->click(); });
    w.SetA->trigger();
    QCOMPARE(menus(), (MenuStates{false, false, true}));
}

void CommandsTest::solvingFromTheStripEndsWithTheCompletionMessage()
{
    Form1& w = *window_;
    w.Start->trigger();
    Form2* about = w.aboutBox();
    QVERIFY(about);
    QVERIFY(!about->isVisible());
    const std::vector<int> moves = stripNumbers();
    QVERIFY(moves.size() >= 6);

    BoxAnswerer::Seen seen;
    BoxAnswerer::answerNext(QMessageBox::Ok, &seen);
    int clicks = 0;
    bool lastWasPlus = false;
    for (auto it = moves.rbegin(); it != moves.rend() && !seen.shown; ++it) {
        lastWasPlus = state().Board[*it] == CellPlus;
        WindowProbe::clickCell(w, *it);
        ++clicks;
        QCOMPARE(WindowProbe::viewsProblem(w), QString());
    }
    QVERIFY(seen.shown);
    const QString expected = QString("おめでどう\u3000完成です！！\r\n%1 %2回です。")
                                 .arg(lastWasPlus ? "反転回数は" : "回数は").arg(clicks);
    QCOMPARE(seen.text, expected);
    QCOMPARE(seen.title, QString("Tumblet"));
    QCOMPARE(seen.icon, QMessageBox::NoIcon);
    QCOMPARE(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(state().Mode, ModeIdle);
    QVERIFY(w.SetA->isEnabled());
    QCOMPARE(w.Label2->text(), QString(" %1 ").arg(clicks));

    // The finished board takes no more clicks.
    const std::vector<int16_t> finished = board();
    WindowProbe::clickCell(w, 4);
    QCOMPARE(board(), finished);
}

void CommandsTest::replayDealsTheSameBoardAgain()
{
    Form1& w = *window_;
    state().SizeX = state().SizeY = 4;
    w.Init();
    w.Start->trigger();
    const std::vector<int16_t> dealt = board();
    const std::vector<int> strip = stripNumbers();
    WindowProbe::clickCell(w, 5);
    WindowProbe::clickCell(w, 10);
    QCOMPARE(w.Label2->text(), QString(" 2 "));

    w.RePlay->trigger();

    QCOMPARE(board(), dealt);
    QCOMPARE(w.Label2->text(), QString(" 0 "));
    QCOMPARE(state().Count, int16_t(0));
    QCOMPARE(stripNumbers(), histOfLastPass());
    QCOMPARE(std::vector<int>(strip.end() - 8, strip.end()), histOfLastPass());
    QVERIFY(w.RePlay->isEnabled());
    QCOMPARE(WindowProbe::viewsProblem(w), QString());
}

void CommandsTest::giveUp_data()
{
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("gaveUp");
    QTest::newRow("yes") << int(QMessageBox::Yes) << true;
    QTest::newRow("no") << int(QMessageBox::No) << false;
    QTest::newRow("close box") << int(QMessageBox::NoButton) << false;
}

void CommandsTest::giveUp()
{
    QFETCH(int, button);
    QFETCH(bool, gaveUp);
    Form1& w = *window_;
    w.Start->trigger();
    WindowProbe::clickCell(w, 0);
    const std::vector<int16_t> before = board();

    BoxAnswerer::Seen seen;
    BoxAnswerer::answerNext(QMessageBox::StandardButton(button), &seen);
    w.GiveUp->trigger();

    QCOMPARE(seen.text, QString("ギブアップしますか？"));
    QCOMPARE(seen.title, QString("Tumblet"));
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(state().Mode, gaveUp ? ModeIdle : ModePlay);
    QCOMPARE(menus(), (MenuStates{true, !gaveUp, gaveUp}));
    QCOMPARE(board(), before);
    QCOMPARE(w.Label2->text(), QString(" 1 "));
    if (gaveUp) {
        WindowProbe::clickCell(w, 4);
        QCOMPARE(board(), before);
    }
}

void CommandsTest::exitCancelledLeavesEverythingAsItWas()
{
    Form1& w = *window_;
    w.Start->trigger();
    WindowProbe::clickCell(w, 2);
    const std::vector<int16_t> before = board();
    const MenuStates menusBefore = menus();

    BoxAnswerer::Seen seen;
    BoxAnswerer::answerNext(QMessageBox::Cancel, &seen);
    w.Fin->trigger();

    QCOMPARE(seen.text, QString("Tumbletを終了します。"));
    QCOMPARE(seen.title, QString("Tumblet"));
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY(!platform_.ended);
    QCOMPARE(board(), before);
    QCOMPARE(menus(), menusBefore);
    QCOMPARE(state().Mode, ModePlay);
    QCOMPARE(state().Count, int16_t(1));
    QVERIFY(w.isVisible());
}

void CommandsTest::exitConfirmedEndsTheProgram()
{
    BoxAnswerer::answerNext(QMessageBox::Ok);
    window_->Fin->trigger();
    QVERIFY(platform_.ended);
}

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
    state().SizeX = state().SizeY = 4;
    state().Pattern = 2;
    w.Init();
    w.Start->trigger();
    BoxAnswerer::answerNext(QMessageBox::Yes);
    w.GiveUp->trigger();
    QVERIFY(w.RePlay->isEnabled());

    bool checked = false;
    ModalDriver::onNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<Form3*>(modal);
        QVERIFY(dialog);
        QVERIFY(dialog->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(dialog->size(), QSize(204, 140));
        QCOMPARE(dialog->Label1->text(), QString("ゲームの設定"));
        QVERIFY(dialog->Option1[1]->isChecked());
        QVERIFY(!dialog->Option1[0]->isChecked() && !dialog->Option1[2]->isChecked());
        QVERIFY(dialog->Option2[2]->isChecked());
        // Load laid the board on the target, idle.
        QCOMPARE(state().Mode, ModeIdle);
        QCOMPARE(Checkpattern(), int16_t(0));

        QTest::mouseClick(dialog->Option1[2], Qt::LeftButton);
        QCOMPARE(state().SizeX, int16_t(5));
        QCOMPARE(w.width(), 456);
        QCOMPARE(WindowProbe::viewsProblem(w), QString());

        QTest::mouseClick(dialog->Option1[0], Qt::LeftButton);
        QTest::mouseClick(dialog->Option2[3], Qt::LeftButton);
        QCOMPARE(state().Pattern, int16_t(3));
        for (int cell : {1, 3, 4, 5, 7}) {
            QCOMPARE(WindowProbe::pictureAt(w, true, cell), w.Image2[cell]);
            QCOMPARE(WindowProbe::pictureAt(w, false, cell), w.Image5[cell]);
        }
        QVERIFY(!dialog->Option2[2]->isChecked());
        checked = true;
        QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    });
    w.SetA->trigger();

    QVERIFY(checked);
    QVERIFY(w.findChildren<Form3*>().isEmpty());
    QCOMPARE(state().SizeX, int16_t(3));
    QCOMPARE(state().Pattern, int16_t(3));
    QCOMPARE(state().Mode, ModeIdle);
    QCOMPARE(menus(), (MenuStates{false, false, true}));
    QCOMPARE(WindowProbe::viewsProblem(w), QString());
}

void CommandsTest::settingsCloseBoxAlsoCloses()
{
    Form1& w = *window_;
    w.Start->trigger();
    BoxAnswerer::answerNext(QMessageBox::Yes);
    w.GiveUp->trigger();
    ModalDriver::onNextModal([](QWidget* dialog) { dialog->close(); });
    w.SetA->trigger();
    QVERIFY(w.findChildren<Form3*>().isEmpty());
    QVERIFY(!w.RePlay->isEnabled());
    QCOMPARE(Checkpattern(), int16_t(0));
}

void CommandsTest::stripToggle_data()
{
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
    QTest::newRow("ctrl+alt+shift") << 1 << int(ctrlAlt | Qt::ShiftModifier) << int(Qt::LeftButton) << false;
    QTest::newRow("ctrl+alt, right button") << 1 << ctrlAlt << int(Qt::RightButton) << false;
    QTest::newRow("no keys") << 0 << 0 << int(Qt::LeftButton) << false;
}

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
        QCOMPARE(stripNumbers(), histOfLastPass());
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
    QTest::mouseClick(w.aboutBox()->Command1, Qt::LeftButton);
    QVERIFY(!w.aboutBox());
    w.Info->trigger();
    Form2* again = w.aboutBox();
    QVERIFY(again && again->isVisible());
    QVERIFY(again->Picture2->text().isEmpty());
    QVERIFY(again->Picture2->isHidden());
    QCOMPARE(again->Label1[1]->text(), QString("32bit  (Ver 1.00)"));
    // A later deal writes into the box that is open.
    w.Start->trigger();
    QCOMPARE(w.aboutBox(), again);
    QVERIFY(!stripNumbers().empty());
}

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
    QCOMPARE(platform_.helpCalls.size(), size_t(3));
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
    QTest::addColumn<QString>("command");
    QTest::newRow("board click") << "click";
    QTest::newRow("start again") << "start";
    QTest::newRow("replay") << "replay";
    QTest::newRow("settings") << "settings";
    QTest::newRow("about box and its ok") << "about";
    QTest::newRow("give up, yes") << "giveup-yes";
    QTest::newRow("give up, no") << "giveup-no";
    QTest::newRow("exit") << "exit";
    QTest::newRow("close window") << "close";
}

void CommandsTest::midDeal()
{
    QFETCH(QString, command);
    Form1& w = *window_;
    if (command.startsWith("giveup")) {
        w.Start->trigger(); // a game in play, so Give up is offered during the next deal
        QVERIFY(w.GiveUp->isEnabled());
    }
    int printedBefore = -1;
    platform_.onPump = [&](int pump) {
        if (pump == 3) {
            printedBefore = int(stripNumbers().size());
            if (command == "click")
                WindowProbe::clickCell(w, 4);
            else if (command == "start")
                w.Start->trigger();
            else if (command == "replay")
                w.RePlay->trigger();
            else if (command == "settings") {
                ModalDriver::onNextModal([](QWidget* d) {
                    QTest::mouseClick(static_cast<Form3*>(d)->Option1[1], Qt::LeftButton);
                    QTest::mouseClick(static_cast<Form3*>(d)->Command1, Qt::LeftButton);
                });
                w.SetA->trigger();
            } else if (command == "about")
                w.Info->trigger();
            else if (command.startsWith("giveup")) {
                BoxAnswerer::answerNext(command.endsWith("yes") ? QMessageBox::Yes : QMessageBox::No);
                w.GiveUp->trigger();
            } else if (command == "exit") {
                BoxAnswerer::answerNext(QMessageBox::Ok);
                w.Fin->trigger();
            } else if (command == "close")
                w.close();
        }
        if (pump == 5 && command == "about")
            QTest::mouseClick(w.aboutBox()->Command1, Qt::LeftButton);
    };
    platform_.pumps = 0;
    w.Start->trigger();
    platform_.onPump = nullptr;
    QVERIFY(printedBefore >= 0);

    if (command == "exit" || command == "close") {
        QVERIFY(platform_.ended);
        QCOMPARE(platform_.pumps, 3);
        QCOMPARE(int(stripNumbers().size()), printedBefore);
        return;
    }
    QVERIFY(!platform_.ended);
    QCOMPARE(WindowProbe::viewsProblem(w), QString());
    if (command == "settings" || command == "giveup-yes") {
        QCOMPARE(state().Mode, ModeIdle);
        QVERIFY(w.SetA->isEnabled());
        QVERIFY(!w.GiveUp->isEnabled());
        QCOMPARE(state().SizeX, int16_t(command == "settings" ? 4 : 3));
        if (command == "settings") {
            QVERIFY(!w.RePlay->isEnabled());
            QCOMPARE(Checkpattern(), int16_t(0));
        }
        return;
    }
    // The game is in play as the deal (or the command that took over) left it.
    QCOMPARE(state().Mode, ModePlay);
    QCOMPARE(state().Count, int16_t(0));
    QCOMPARE(menus(), (MenuStates{true, true, false}));
    const std::vector<int> strip = stripNumbers();
    if (command == "about") {
        // The box was closed mid-deal; the rest of the deal went to a new, hidden one.
        QVERIFY(w.aboutBox() && !w.aboutBox()->isVisible());
        QVERIFY(!strip.empty());
    } else if (command != "click") {
        QVERIFY(strip.size() >= 6);
        QCOMPARE(std::vector<int>(strip.end() - 6, strip.end()), histOfLastPass());
    }
    if (command != "click") {
        // Replay rebuilds what the player was given.
        const std::vector<int16_t> given = board();
        w.RePlay->trigger();
        QCOMPARE(board(), given);
    }
}

void CommandsTest::replayAfterSizeChangeStaysOnTheBoard()
{
    Form1& w = *window_;
    state().SizeX = state().SizeY = 5;
    w.Init();
    w.Start->trigger();
    BoxAnswerer::answerNext(QMessageBox::Yes);
    w.GiveUp->trigger();
    ModalDriver::onNextModal([](QWidget* d) {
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
    for (int cell : histOfLastPass())
        QVERIFY(cell >= 0 && cell < 9);
    QCOMPARE(WindowProbe::viewsProblem(w), QString());
    QCOMPARE(state().Mode, ModePlay);
}

QTEST_MAIN(CommandsTest)
#include "tst_commands.moc"
