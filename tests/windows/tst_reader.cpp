#include "BoxAnswerer.h"
#include "ModalDriver.h"
#include "ReaderEventLog.h"
#include "StateCells.h"
#include "TestPlatform.h"
#include "WindowProbe.h"
#include "WindowTest.h"
#include "board/CellAccessible.h"
#include "board/HintTables.h"
#include "board/PieceGrid.h"
#include "board/ReaderEvents.h"
#include "controls/Announcer.h"
#include "controls/CaptionFrame.h"
#include "controls/Fonts.h"
#include "controls/PictureBox.h"
#include "controls/PieceImage.h"
#include "controls/PiecePictures.h"
#include "core/GameState.h"
#include "core/TargetPatterns.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/HistoryStrip.h"
#include "solver/Solver.h"
#include "startup/ProgramSetup.h"
#include "ui/Form1.h"
#include "words/ListenerMessages.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QToolTip>
#include <QtTest>
#include <functional>
#include <memory>
#include <set>

using Step = std::function<void(Form1&, ModalDriver&)>;
// Lets a Step be stored in a QVariant, so that test rows can carry code to run.
Q_DECLARE_METATYPE(Step)

// The game as assistive tools see and hear it: the grids and their cells, the reader's press,
// what is told on each change, and the messages a listener hears.
class ReaderTest : public WindowTest {
    Q_OBJECT

private slots:

    void gridsAsAssistiveToolsSeeThem_data();
    void gridsAsAssistiveToolsSeeThem();
    void pressActionPlaysTheMove();
    void aCompletingPressAnswersBeforeItsBox();
    void aFlipRenamesExactlyTheFlippedCells_data();
    void aFlipRenamesExactlyTheFlippedCells();
    void counterIsReadWithItsCaption();
    void readersFindNoEmptyFillersAndTheLegendInReadingOrder();
    void aDealTellsReadersOnlyWhatChanged();
    void historyStripReadsAsItsNumbersOnlyWhenShown();
    void listenerHearsEachEventOnce_data();
    void listenerHearsEachEventOnce();
    void nothingIsSaidFromAHiddenWindow();
    void aHiddenWindowsRenamesReachNoReader();
    void thePlayPageQuotesWhatTheGameSays_data();
    void thePlayPageQuotesWhatTheGameSays();
    void aHighlightedBarItemIsToldAsTheFocusNotTheBar();
    void theBoardIsNamedUntilTheFirstKeyOnIt();
    void targetKeyTellsTheTargetsPieceAtTheCursor_data();
    void targetKeyTellsTheTargetsPieceAtTheCursor();

};

// The row names count patterns from 1, the column from 0: Pattern4 is index 3.
void ReaderTest::gridsAsAssistiveToolsSeeThem_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pattern");
    QTest::newRow("3x3 Pattern4") << 3 << 3;
    QTest::newRow("5x5 Pattern3") << 5 << 2;
}

void ReaderTest::gridsAsAssistiveToolsSeeThem()
{
    QFETCH(int, size);
    QFETCH(int, pattern);
    Form1& w = *window_;
    fixture_.layOut(size, pattern);

    // As laid, every board cell matches; after a move its flipped cells do not.
    for (bool moved : {false, true}) {
    if (moved) {
        state().Mode = ModePlay;
        w.game().moveMatchingPiece(size + 1);
        QVERIFY(!differingCells().empty());
    }
    const std::vector<int> differing = differingCells();
    const std::pair<QWidget*, bool> grids[] = {{w.Picture1, true}, {w.Picture2, false}};
    for (const auto& [view, playable] : grids) {
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(view);
        QVERIFY(grid);
        QCOMPARE(grid->text(QAccessible::Name), QString(playable ? "盤" : "完成図"));
        QCOMPARE(grid->childCount(), size * size);
        QVERIFY(!grid->child(size * size));
        for (int i = 0; i < size * size; ++i) {
            QAccessibleInterface* cell = grid->child(i);
            QVERIFY(cell && cell->isValid());
            QCOMPARE(grid->indexOfChild(cell), i);
            QCOMPARE(cell->parent(), grid);
            const bool matches = std::find(differing.begin(), differing.end(), i) == differing.end();
            const bool plus = playable ? state().Board[i] == CellPlus
                                       : TargetPatterns::targetValue(pattern, size, i) == CellPlus;
            QCOMPARE(cell->text(QAccessible::Name),
                     playable ? QString("%1行%2列 %3 %4").arg(i / size + 1).arg(i % size + 1)
                                    .arg(plus ? "キャラクタ" : "コマ", matches ? "一致" : "不一致")
                              : QString("完成図 %1行%2列 %3").arg(i / size + 1).arg(i % size + 1)
                                    .arg(plus ? "キャラクタ" : "コマ"));
            QCOMPARE(cell->role(), playable ? QAccessible::Button : QAccessible::StaticText);
            // A step is short: what a piece flips is the board's to tell, once.
            QCOMPARE(cell->text(QAccessible::Description), QString());
            QAccessibleActionInterface* actions = cell->actionInterface();
            QCOMPARE(actions ? actions->actionNames() : QStringList(),
                     playable ? QStringList{QAccessibleActionInterface::pressAction()} : QStringList());
            // Where a screen magnifier or a touch reader would look for it: on the screen,
            // exactly over the cell's picture with its border.
            const PieceImage* picture = (playable ? w.Image1 : w.Image4)[i];
            QCOMPARE(cell->rect(), QRect(picture->mapToGlobal(QPoint(0, 0)), picture->size()));
            QCOMPARE(grid->childAt(cell->rect().center().x(), cell->rect().center().y()), cell);
        }
    }
    }
    // The board's cell under the cursor is the focused one.
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(w.Picture1);
    const QString rules = board->text(QAccessible::Description);
    QVERIFY2(rules.contains("キャラクタは上下左右のマス") && rules.contains("コマは斜めのマス"), qPrintable(rules));
    // And where the rest is: the menus, the settings and the help.
    QVERIFY2(rules.contains("F10 キーでメニュー") && rules.contains("S キーで設定") && rules.contains("ヘルプ"), qPrintable(rules));
    fixture_.key(Qt::Key_Right);
    QCOMPARE(board->focusChild(), board->child(1));
    QVERIFY(board->child(1)->state().focused);
    QVERIFY(!board->child(0)->state().focused);
    QCOMPARE(CellAccessible::nameFor(0, 2, true), QString("1行3列 キャラクタ"));
    QCOMPARE(CellAccessible::nameFor(4, 0, false), QString("5行1列 コマ"));
}

void ReaderTest::pressActionPlaysTheMove()
{
    Form1& w = *window_;
    w.Start->trigger();
    // A copy of the cells, kept to show first that the press changed the board and later that a
    // second press restored it.
    const std::vector<int16_t> before = StateCells::board();
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(w.Picture1)->child(4);
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The action answers first; the move follows from the event loop.
    QCOMPARE(state().Count, int16_t(0));
    // QTRY_COMPARE runs the event loop while it waits, which lets the queued move happen.
    QTRY_COMPARE(state().Count, int16_t(1));
    QVERIFY(StateCells::board() != before);
    // Pressing the same cell again undoes it, as two clicks do.
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The undo works because a press leaves its own piece as it is, so the second press flips the
    // same neighbours back.
    QTRY_COMPARE(StateCells::board(), before);
    // The target takes no action.
    QVERIFY(!QAccessible::queryAccessibleInterface(w.Picture2)->child(4)->actionInterface());
}

void ReaderTest::aCompletingPressAnswersBeforeItsBox()
{
    Form1& w = *window_;
    // One move from the target: the centre's plus piece flipped its four neighbours.
    state().Mode = ModePlay;
    // Flips 1, 3, 5 and 7 away from the plain target. Cell 4 is still a plus piece, so pressing it
    // flips them back and completes the board.
    w.game().plusMove(4);
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(w.Picture1)->child(4);
    // The answer has to be arranged first, since a modal box holds up the code that opened it
    // until someone answers.
    const auto seen = BoxAnswerer::answerNext(modals_, QMessageBox::Ok);
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // Had doAction made the move itself, the box would already have been shown, and the reader
    // would have been kept waiting for its reply.
    QVERIFY2(!seen->shown, "the press action waited for the completion box");
    QTRY_VERIFY(seen->shown);
    QCOMPARE(state().Mode, ModeIdle);
}

// Three ways to press the same cell, which must lead to the same renamed cells.
void ReaderTest::aFlipRenamesExactlyTheFlippedCells_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("click") << "click";
    QTest::newRow("space") << "space";
    QTest::newRow("reader's press") << "reader";
}

void ReaderTest::aFlipRenamesExactlyTheFlippedCells()
{
    QFETCH(QString, how);
    Form1& w = *window_;
    fixture_.resize(4);
    state().Mode = ModePlay;
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(w.Picture1);
    // The names before the move, indexed by cell, for comparison one by one afterwards.
    QStringList before;
    for (int i = 0; i < 16; ++i)
        before << grid->child(i)->text(QAccessible::Name);

    QSignalSpy announced(w.boardGrid(), &PieceGrid::announced);
    if (how == "click") {
        WindowProbe::clickCell(w, 5);
    } else if (how == "space") {
        fixture_.moveCursorTo(5);
        // Moving the cursor announces cells as well; clearing the spy leaves only what the press
        // itself causes.
        announced.clear();
        fixture_.key(Qt::Key_Space);
    } else {
        WindowProbe::pressByReader(w, 5);
    }
    // The reader's press is carried out later from the event loop, so the test waits for the count
    // in all three cases.
    QTRY_COMPARE(state().Count, int16_t(1));

    // The pressed cell keeps its piece: only the four it points at are new to a reader.
    const std::set<int> flipped{1, 4, 6, 9};
    for (int i = 0; i < 16; ++i) {
        const QString now = grid->child(i)->text(QAccessible::Name);
        QCOMPARE(now != before[i], flipped.count(i) == 1);
    }
    QCOMPARE(grid->child(1)->text(QAccessible::Name), QString("1行2列 コマ 不一致"));
    // The signal's first argument is the cell, the second the kind of news. A set drops repeats,
    // so this checks which cells were told, not how often.
    std::set<int> renamed;
    for (const QList<QVariant>& event : announced)
        if (event.at(1).value<PieceGrid::News>() == PieceGrid::News::Renamed)
            renamed.insert(event.at(0).toInt());
    QCOMPARE(renamed, flipped);
    if (how != "click")
        return;

    // The click put the cursor on cell 5; moving it announces each cell it reaches.
    announced.clear();
    fixture_.keys({Qt::Key_Right, Qt::Key_Down});
    // From cell 5, right leads to 6 and down to 10, with one announcement for each step and none
    // besides.
    QCOMPARE(announced.size(), 2);
    const QVariant focused = QVariant::fromValue(PieceGrid::News::Focused);
    QCOMPARE(announced.at(0), (QList<QVariant>{6, focused}));
    QCOMPARE(announced.at(1), (QList<QVariant>{10, focused}));
}

void ReaderTest::counterIsReadWithItsCaption()
{
    Form1& w = *window_;
    QAccessibleInterface* counter = QAccessible::queryAccessibleInterface(w.Label2);
    // Before the first deal it shows nothing, and reads as a count all the same.
    QCOMPARE(counter->text(QAccessible::Name), QString("回数 0"));
    w.Start->trigger();
    // Three presses with two cursor steps between them; only the presses may raise the count.
    fixture_.keys({Qt::Key_Space, Qt::Key_Right, Qt::Key_Space, Qt::Key_Down, Qt::Key_Space});
    QCOMPARE(state().Count, int16_t(3));
    QCOMPARE(counter->text(QAccessible::Name), QString("回数 3"));
    // The name already contains the word for the count, but the link to the visible caption is a
    // separate relation and is looked for on its own.
    bool labelled = false;
    for (const auto& [other, relation] : counter->relations(QAccessible::Label))
        labelled = labelled || other->text(QAccessible::Name) == "回数：";
    QVERIFY2(labelled, "the counter is not labelled by its caption");
}

void ReaderTest::readersFindNoEmptyFillersAndTheLegendInReadingOrder()
{
    Form1& w = *window_;
    QStringList empty;
    // Visits the tree depth first, collecting leaves without a name. Notification and separator
    // roles are let through. The path is carried along so that a failure tells where the node
    // sits. A failed check in here returns from the lambda only, not from the test.
    std::function<void(QAccessibleInterface*, const QString&)> walk = [&](QAccessibleInterface* node, const QString& path) {
        const QString here = path + "/" + node->text(QAccessible::Name);
        if (node->childCount() == 0 && node->text(QAccessible::Name).isEmpty()
            && node->role() != QAccessible::Notification && node->role() != QAccessible::Separator)
            empty << QString("%1 (role %2)").arg(here).arg(int(node->role()));
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            QVERIFY2(child, qPrintable(here + ": a missing child"));
            // Parent and child must agree in both directions; a reader that steps up from a child
            // would otherwise land somewhere else.
            QCOMPARE(child->parent()->object(), node->object());
            walk(child, here);
        }
    };
    walk(QAccessible::queryAccessibleInterface(w.centralWidget()), QString());
    QVERIFY2(empty.isEmpty(), qPrintable("nameless leaves: " + empty.join(", ")));

    QStringList legend;
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(w.Frame1);
    // The children must come in the order they are read on screen, so Label3[1], at the right end
    // of its row, comes last.
    for (int i = 0; i < frame->childCount(); ++i)
        legend << frame->child(i)->text(QAccessible::Name);
    QCOMPARE(legend, (QStringList{"キャラクタは上下左右の水色のマスを反転", "コマは斜めの黄色のマスを反転",
                                  "それぞれのキャラクタについて", "水色", "と", "黄色", "の部分が反転します。"}));
    // The announcer is in the tree but not shown until it has something to say.
    QVERIFY(QAccessible::queryAccessibleInterface(w.announcer())->state().invisible);
}

void ReaderTest::aDealTellsReadersOnlyWhatChanged()
{
    Form1& w = *window_;
    const std::vector<int16_t> before = StateCells::board();
    // Both spies are in place before the deal, so any news sent while it is still running would be
    // recorded too.
    QSignalSpy boardTold(w.boardGrid(), &PieceGrid::announced);
    QSignalSpy targetTold(w.targetGrid(), &PieceGrid::announced);
    w.Start->trigger();
    const std::vector<int16_t> after = StateCells::board();
    // The lists are compared in order, so the changed cells must be told by rising index, and one
    // told twice would fail.
    QList<QVariantList> expected;
    for (int i = 0; i < int(after.size()); ++i)
        if (after[i] != before[i])
            expected.append({i, QVariant::fromValue(PieceGrid::News::Renamed)});
    // Once each, when the deal has ended; the target, laid again as it was, is not told at all.
    QCOMPARE(QList<QVariantList>(boardTold.begin(), boardTold.end()), expected);
    QCOMPARE(targetTold.size(), 0);
    QCOMPARE(w.Label2->accessibleName(), QString("回数 0"));
}

void ReaderTest::historyStripReadsAsItsNumbersOnlyWhenShown()
{
    Form1& w = *window_;
    w.Start->trigger();
    w.Info->trigger();
    HistoryStrip* strip = w.aboutBox()->Picture2;
    // The same interface is kept throughout, so its name must follow the strip's visibility and
    // not be fixed when it is created.
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(strip);
    // Hidden, it tells nothing: it holds the solution.
    QCOMPARE(readable->text(QAccessible::Name), QString());
    // With Ctrl and Alt held, a press on Label1[1] shows the strip and one on Label1[0] hides it.
    QTest::mousePress(w.aboutBox()->Label1[1], Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(strip->isVisible());
    // simplified() reduces runs of white space to single blanks, so the layout of the strip's text
    // is not read out.
    QCOMPARE(readable->text(QAccessible::Name), strip->text().simplified());
    QVERIFY(!readable->text(QAccessible::Name).isEmpty());
    // Hidden again, it tells nothing again.
    QTest::mousePress(w.aboutBox()->Label1[0], Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(!strip->isVisible());
    QCOMPARE(readable->text(QAccessible::Name), QString());
}

void ReaderTest::listenerHearsEachEventOnce_data()
{
    QTest::addColumn<Step>("before");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("heard");
    const Step nothing = [](Form1&, ModalDriver&) {};
    const Step deal = [](Form1& w, ModalDriver&) { w.Start->trigger(); };
    const auto press = [this](int cell) {
        return Step([this, cell](Form1&, ModalDriver&) {
            fixture_.moveCursorTo(cell);
            fixture_.key(Qt::Key_Space);
        });
    };
    const auto playOn = [](int16_t mode) {
        return Step([mode](Form1&, ModalDriver&) { state().Mode = mode; });
    };
    // A deal says which cells differ, as D does, %d standing for what D says here.
    QTest::newRow("deal") << nothing << deal << "ゲーム開始 回数 0 %d";
    QTest::newRow("replay") << deal << Step([](Form1& w, ModalDriver&) { w.RePlay->trigger(); })
                            << "ゲーム開始 回数 0 %d";
    // On a plain 3x3 board a corner's plus piece flips two cells, the centre's four; the cells
    // are told in reading order.
    QTest::newRow("move on a corner") << playOn(ModePlay) << press(0) << "2マス反転 1行2列 2行1列 回数 1 不一致 2マス";
    QTest::newRow("move in the centre") << playOn(ModePlay) << press(4)
                                        << "4マス反転 1行2列 2行1列 2行3列 3行2列 回数 1 不一致 4マス";
    QTest::newRow("press with no game") << nothing << press(4) << "ゲーム中ではありません ゲーム メニューのスタートで始めます";
    QTest::newRow("a jump's first digit") << nothing << Step([this](Form1&, ModalDriver&) { fixture_.key(Qt::Key_2); }) << "2行";
    const auto thenKey = [this](const Step& first, int k) {
        return Step([this, first, k](Form1& w, ModalDriver& modals) {
            if (first)
                first(w, modals);
            fixture_.key(k);
        });
    };
    QTest::newRow("D on the target") << nothing << thenKey(nullptr, Qt::Key_D) << "回数 0 すべて一致";
    QTest::newRow("D after a move") << Step([press, playOn](Form1& w, ModalDriver& m) {
        playOn(ModePlay)(w, m);
        press(4)(w, m);
    }) << thenKey(nullptr, Qt::Key_D) << "回数 1 不一致 4マス 1行2列 2行1列 2行3列 3行2列";
    QTest::newRow("press while dealing") << playOn(ModeAuto) << press(4) << "";
    QTest::newRow("give up") << deal << Step([](Form1& w, ModalDriver& modals) {
        BoxAnswerer::answerNext(modals, QMessageBox::Yes);
        w.GiveUp->trigger();
    }) << "ギブアップしました";
    QTest::newRow("give up declined") << deal << Step([](Form1& w, ModalDriver& modals) {
        BoxAnswerer::answerNext(modals, QMessageBox::No);
        w.GiveUp->trigger();
    }) << "";
    // The completion box is what the listener hears: no message beside it.
    QTest::newRow("completing move") << Step([this](Form1&, ModalDriver&) {
        state().Mode = ModePlay;
        fixture_.moveCursorTo(4);
        fixture_.key(Qt::Key_Space);
    }) << Step([this](Form1&, ModalDriver& modals) {
        BoxAnswerer::answerNext(modals, QMessageBox::Ok);
        fixture_.key(Qt::Key_Space);
    }) << "";
}

void ReaderTest::listenerHearsEachEventOnce()
{
    QFETCH(Step, before);
    QFETCH(Step, step);
    QFETCH(QString, heard);
    // Whatever the preparation says is collected and dropped, so it cannot count towards the step.
    fixture_.heardAfter([&] { before(*window_, modals_); });
    const QStringList said = fixture_.heardAfter([&] { step(*window_, modals_); });
    // Filled in only after the step has run, because the cells that differ are not known before
    // the deal. Rows without %d are left as they are.
    heard.replace("%d", ListenerMessages::differing(differingCells(), state().SizeX));
    // Silence means an empty list, not a list holding one empty string. Comparing whole lists also
    // catches a message said twice.
    const QStringList expected = heard.isEmpty() ? QStringList() : QStringList{heard};
    QCOMPARE(said, expected);
}

void ReaderTest::nothingIsSaidFromAHiddenWindow()
{
    window_->hide();
    // Hiding the window does not stop the action: the deal is triggered as usual, and only the
    // messages must stay away.
    QCOMPARE(fixture_.heardAfter([&] { window_->Start->trigger(); }), QStringList());
    QVERIFY(!window_->announcer()->isVisible());
}

void ReaderTest::thePlayPageQuotesWhatTheGameSays_data()
{
    QTest::addColumn<QString>("said");
    // The page's examples, made by the game's own words with the page's numbers.
    QTest::newRow("a board cell") << CellAccessible::boardName(1, 2, true, true);
    QTest::newRow("a target cell") << ListenerMessages::targetCell(1, 2, false);
    QTest::newRow("the deal") << ListenerMessages::dealt(0, {1, 8}, 3);
    QTest::newRow("a move") << ListenerMessages::moved({1, 3}, 3, 3, 4);
    QTest::newRow("D") << ListenerMessages::standing(3, {1, 8}, 3);
    QTest::newRow("D, all matching") << ListenerMessages::standing(3, {}, 3);
    QTest::newRow("the hint") << ListenerMessages::hint(5, 3, true, false, 3);
    QTest::newRow("the hint's tip") << ListenerMessages::movesLeft(3);
    QTest::newRow("the hint coming") << ListenerMessages::hintComing();
    QTest::newRow("the hint unavailable") << ListenerMessages::hintUnavailable();
    QTest::newRow("a menu") << ListenerMessages::menuNamed("ゲーム");
    QTest::newRow("a menu along the bar") << ListenerMessages::menuNamed("ヘルプ", "目次");
    QTest::newRow("a jump's row") << ListenerMessages::rowTyped(2);
    QTest::newRow("how to begin") << ListenerMessages::notInPlay().section(' ', 1);
}

// What 遊び方 quotes a reader hearing is what the game says.
void ReaderTest::thePlayPageQuotesWhatTheGameSays()
{
    QFETCH(QString, said);
    QFile page(QStringLiteral(TUMBLET_PLAY_PAGE));
    QVERIFY2(page.open(QIODevice::ReadOnly), TUMBLET_PLAY_PAGE);
    const QString text = QString::fromUtf8(page.readAll());
    QVERIFY2(text.contains("「" + said + "」"), qPrintable("遊び方 does not quote what the game says: 「" + said + "」"));
}

// The about box a deal renames while hidden is met afresh when shown: its renames reach no
// reader, while the main window's do, and the box's own once it is shown.
// Each cell says where it is; the board's name, said again as the cells' context each time the
// focus comes back to them (from a box, the settings, the menus), would only repeat it.
void ReaderTest::theBoardIsNamedUntilTheFirstKeyOnIt()
{
    closeWindow();
    openWindow();
    Form1& w = *window_;
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(w.Picture1);
    QAccessibleInterface* target = QAccessible::queryAccessibleInterface(w.Picture2);
    QCOMPARE(board->text(QAccessible::Name), QString("盤"));
    QTest::keyClick(w.Picture1, Qt::Key_Right);
    QCOMPARE(board->text(QAccessible::Name), QString());
    QCOMPARE(target->text(QAccessible::Name), QString("完成図"));
    QVERIFY(!board->text(QAccessible::Description).isEmpty());
}

void ReaderTest::aHiddenWindowsRenamesReachNoReader()
{
    ReaderEventLog log;
    closeWindow();
    openWindow();
    Form1& w = *window_;
    w.Info->trigger();
    Form2* about = w.aboutBox();
    QVERIFY(about);
    about->hide();
    const auto renamed = [&](QWidget* widget) {
        log.clear();
        QAccessibleEvent event(widget, QAccessible::NameChanged);
        ReaderEvents::update(&event);
        return !log.told().isEmpty();
    };
    QVERIFY2(!renamed(about), "a rename in the hidden about box reached the reader");
    QVERIFY(renamed(w.Picture1));
    about->show();
    QVERIFY(renamed(about));
}

// With an item of the menu bar highlighted when the board takes the focus back, the item is
// told as the focus, not the bar.
void ReaderTest::aHighlightedBarItemIsToldAsTheFocusNotTheBar()
{
    ReaderEventLog log;
    closeWindow();
    openWindow();
    Form1& w = *window_;
    w.menuBar()->setActiveAction(w.SetA);
    QTRY_COMPARE(w.menuBar()->activeAction(), w.SetA);
    w.boardGrid()->view()->setFocus();
    log.clear();
    QAccessibleEvent focus(w.boardGrid()->view(), QAccessible::Focus);
    ReaderEvents::update(&focus);
    QTRY_VERIFY2(!log.told().isEmpty(), "the board's focus was never told");
    const ReaderEventLog::Told told = log.told().last();
    QCOMPARE(told.type, QAccessible::Focus);
    QCOMPARE(told.object.data(), w.menuBar());
    QCOMPARE(told.child, int(w.menuBar()->actions().indexOf(w.SetA)));
    w.menuBar()->setActiveAction(nullptr);
}

void ReaderTest::targetKeyTellsTheTargetsPieceAtTheCursor_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pattern");
    // Ties the pattern to the size, so neighbouring sizes use different targets, and wraps round
    // so that the index stays below Count.
    for (int size = MinSize; size <= MaxSize; ++size)
        QTest::addRow("%dx%d", size, size) << size << (size + 1) % TargetPatterns::Count;
}

void ReaderTest::targetKeyTellsTheTargetsPieceAtTheCursor()
{
    QFETCH(int, size);
    QFETCH(int, pattern);
    Form1& w = *window_;
    fixture_.layOut(size, pattern);
    // The deal changes the board but not the target, so reading the board's piece by mistake can
    // show up. Its own message is dropped.
    fixture_.heardAfter([&] { w.Start->trigger(); });
    QAccessibleInterface* target = QAccessible::queryAccessibleInterface(w.Picture2);
    for (int cell = 0; cell < size * size; ++cell) {
        // The cursor is moved outside the measured action, which consists of the key press alone.
        fixture_.moveCursorTo(cell);
        // What T says is what the target's own cell reads as.
        QCOMPARE(fixture_.heardAfter([&] { fixture_.key(Qt::Key_T); }), QStringList{target->child(cell)->text(QAccessible::Name)});
    }
}

// Supplies main() with a QApplication. The class with Q_OBJECT is declared in this source file, so
// its moc output has to be included here as well.
QTEST_MAIN(ReaderTest)
#include "tst_reader.moc"
