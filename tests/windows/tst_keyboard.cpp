#include "Announcer.h"
#include "BoxAnswerer.h"
#include "CaptionFrame.h"
#include "CellAccessible.h"
#include "Fonts.h"
#include "ProgramSetup.h"
#include "Form1.h"
#include "Form2.h"
#include "GameState.h"
#include "HistoryStrip.h"
#include "ModalDriver.h"
#include "PictureBox.h"
#include "PieceGrid.h"
#include "PieceImage.h"
#include "PiecePictures.h"
#include "Form3.h"
#include "HintTables.h"
#include "Solver.h"
#include "TargetPatterns.h"
#include "TestPlatform.h"
#include "WindowFixture.h"
#include "WindowProbe.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPushButton>
#include <QToolTip>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <memory>
#include <set>

using Keys = QList<int>;
using Step = std::function<void(Form1&, ModalDriver&)>;
Q_DECLARE_METATYPE(Step)
using CellSet = std::set<int>;
Q_DECLARE_METATYPE(CellSet)

namespace {
std::vector<int16_t> board()
{
    return std::vector<int16_t>(state().Board, state().Board + state().SizeX * state().SizeY);
}

} // namespace

// The game played with the keyboard alone, and as assistive tools see it.
class KeyboardTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void boardHasTheFocusAtStart();
    void arrowsMoveTheCursorAndStopAtTheEdges_data();
    void arrowsMoveTheCursorAndStopAtTheEdges();
    void keysPressWhatAClickWould_data();
    void keysPressWhatAClickWould();
    void aGameDealtPlayedAndCompletedByKeys();
    void cursorStaysOnTheBoardThroughSizeChangesAndDeals();
    void aClickPutsTheCursorOnTheClickedCell_data();
    void aClickPutsTheCursorOnTheClickedCell();
    void windowLooksAsBeforeUntilAKeyIsUsed();
    void cursorRingLeavesThePieceUncovered_data();
    void cursorRingLeavesThePieceUncovered();
    void menuBarFromTheKeyboard();
    void everyWindowClosedByKeysGivesTheBoardBack_data();
    void everyWindowClosedByKeysGivesTheBoardBack();
    void gridsAsAssistiveToolsSeeThem_data();
    void gridsAsAssistiveToolsSeeThem();
    void pressActionPlaysTheMove();
    void aCompletingPressAnswersBeforeItsBox();
    void aFlipRenamesExactlyTheFlippedCells();
    void counterIsReadWithItsCaption();
    void readersFindNoEmptyFillersAndTheLegendInReadingOrder();
    void aDealTellsReadersOnlyWhatChanged();
    void historyStripReadsAsItsNumbersOnlyWhenShown();
    void listenerHearsEachEventOnce_data();
    void listenerHearsEachEventOnce();
    void nothingIsSaidFromAHiddenWindow();
    void hintAndSpaceCompleteEveryGameInTheFewestMoves_data();
    void hintAndSpaceCompleteEveryGameInTheFewestMoves();
    void hintOutsidePlaySaysWhy();
    void aTableNoLongerWantedIsStopped();
    void settingsByKeysChooseAndTellTheTarget();
    void theStripHasAKeyOfItsOwn();
    void targetKeyTellsTheTargetsPieceAtTheCursor_data();
    void targetKeyTellsTheTargetsPieceAtTheCursor();

private:
    void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void keys(const Keys& sequence);
    void moveCursorTo(int cell);
    // The board size and pattern, as the settings choose them.
    void layOut(int size, int pattern);
    QImage grabWindow();
    // The messages said to the listener, each once it has gone out.
    QStringList heardAfter(const std::function<void()>& action);

    WindowFixture fixture_;
    TestPlatform& platform_ = fixture_.platform;
    ModalDriver& modals_ = fixture_.modals;
    std::unique_ptr<Form1>& window_ = fixture_.window;
};

void KeyboardTest::initTestCase()
{
    // What ships is what is tested: the program's own look and texts.
    ProgramSetup::apply();
}

void KeyboardTest::init()
{
    QVERIFY2(fixture_.open(), "the main window never became active");
}

void KeyboardTest::cleanup()
{
    const QString problems = fixture_.close();
    QVERIFY2(problems.isEmpty(), qPrintable(problems));
}

void KeyboardTest::key(int key, Qt::KeyboardModifiers modifiers)
{
    // Through the window system, as a key arrives: to an open menu, else to the main window,
    // which hands it to the focus past its shortcuts.
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick((popup ? popup : window_.get())->windowHandle(), Qt::Key(key), modifiers);
}

void KeyboardTest::keys(const Keys& sequence)
{
    for (int k : sequence)
        key(k);
}

void KeyboardTest::layOut(int size, int pattern)
{
    state().setSize(size);
    state().Pattern = int16_t(pattern);
    window_->Init();
}

void KeyboardTest::moveCursorTo(int cell)
{
    const int n = state().SizeX;
    for (int i = 0; i < 2 * n; ++i)
        keys({Qt::Key_Up, Qt::Key_Left});
    for (int r = 0; r < cell / n; ++r)
        key(Qt::Key_Down);
    for (int c = 0; c < cell % n; ++c)
        key(Qt::Key_Right);
}

QImage KeyboardTest::grabWindow()
{
    QApplication::processEvents();
    return window_->grab().toImage();
}

void KeyboardTest::boardHasTheFocusAtStart()
{
    QCOMPARE(QApplication::focusWidget(), window_->Picture1);
    QVERIFY(!window_->boardGrid()->cursorShown());
    key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window_->Picture1);
}

void KeyboardTest::arrowsMoveTheCursorAndStopAtTheEdges_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<Keys>("pressed");
    QTest::addColumn<int>("cell");
    QTest::newRow("starts top-left") << 3 << Keys{} << 0;
    QTest::newRow("right, down") << 3 << Keys{Qt::Key_Right, Qt::Key_Down} << 4;
    QTest::newRow("stops at the left and top edges") << 3 << Keys{Qt::Key_Left, Qt::Key_Up} << 0;
    QTest::newRow("stops at the right edge") << 3 << Keys{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 2;
    QTest::newRow("stops at the bottom edge 4x4") << 4 << Keys(6, Qt::Key_Down) << 12;
    QTest::newRow("far corner 5x5") << 5 << (Keys(4, Qt::Key_Right) + Keys(4, Qt::Key_Down)) << 24;
    QTest::newRow("back up 5x5") << 5 << Keys{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up} << 6;
}

void KeyboardTest::arrowsMoveTheCursorAndStopAtTheEdges()
{
    QFETCH(int, size);
    QFETCH(Keys, pressed);
    QFETCH(int, cell);
    state().setSize(size);
    window_->Init();
    keys(pressed);
    QCOMPARE(window_->boardGrid()->cursor(), cell);
    QCOMPARE(window_->boardGrid()->cursorShown(), !pressed.isEmpty());
    // Arrows move only the cursor: the board and the count stay.
    QCOMPARE(state().Count, int16_t(0));
    QCOMPARE(WindowProbe::viewsProblem(*window_), QString());
}

void KeyboardTest::keysPressWhatAClickWould_data()
{
    QTest::addColumn<int>("pressKey");
    QTest::addColumn<int>("mode");
    QTest::addColumn<CellSet>("diagonalsAfter");
    QTest::addColumn<int>("countAfter");
    // Cell 4 of a plain 3x3 board flips its four orthogonal neighbours.
    QTest::newRow("space in play") << int(Qt::Key_Space) << int(ModePlay) << CellSet{1, 3, 5, 7} << 1;
    QTest::newRow("return in play") << int(Qt::Key_Return) << int(ModePlay) << CellSet{1, 3, 5, 7} << 1;
    QTest::newRow("keypad enter in play") << int(Qt::Key_Enter) << int(ModePlay) << CellSet{1, 3, 5, 7} << 1;
    QTest::newRow("space while dealing") << int(Qt::Key_Space) << int(ModeAuto) << CellSet{1, 3, 5, 7} << 1;
    QTest::newRow("space when idle") << int(Qt::Key_Space) << int(ModeIdle) << CellSet{} << 0;
}

void KeyboardTest::keysPressWhatAClickWould()
{
    QFETCH(int, pressKey);
    QFETCH(int, mode);
    QFETCH(CellSet, diagonalsAfter);
    QFETCH(int, countAfter);
    {
        // The press key alone, before any arrow, draws the ring where it presses (idle: no move).
        const int16_t mode0 = state().Mode;
        key(pressKey);
        QVERIFY2(window_->boardGrid()->cursorShown(), "a press key drew no ring");
        QCOMPARE(window_->boardGrid()->cursorRing().center(), window_->boardGrid()->cellRect(0).center());
        QCOMPARE(state().Mode, mode0);
    }
    state().Mode = int16_t(mode);
    keys({Qt::Key_Right, Qt::Key_Down});
    key(pressKey);
    CellSet diagonals;
    for (int i = 0; i < 9; ++i)
        if (state().Board[i] == CellDiag)
            diagonals.insert(i);
    QCOMPARE(diagonals, diagonalsAfter);
    QCOMPARE(state().Count, int16_t(countAfter));
    QCOMPARE(WindowProbe::viewsProblem(*window_), QString());
    if (countAfter)
        QCOMPARE(window_->Label2->text(), QString(" %1 ").arg(countAfter));
}

void KeyboardTest::aGameDealtPlayedAndCompletedByKeys()
{
    Form1& w = *window_;
    // The menu from the keyboard: F10 opens ゲーム, Return takes スタート.
    key(Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), w.Game);
    key(Qt::Key_Return);
    QTRY_COMPARE(state().Mode, ModePlay);
    QTRY_COMPARE(QApplication::focusWidget(), w.Picture1);

    // The strip's numbers, played backwards, restore the target.
    const QString strip = w.aboutBox()->Picture2->text();
    QStringList moves = strip.split(' ', Qt::SkipEmptyParts);
    std::reverse(moves.begin(), moves.end());
    const auto seen = BoxAnswerer::answerNext(modals_, QMessageBox::Ok);
    int played = 0;
    for (const QString& move : moves) {
        if (seen->shown)
            break;
        moveCursorTo(move.toInt());
        key(Qt::Key_Space);
        ++played;
    }
    QVERIFY2(seen->shown, "the completion message did not come");
    QVERIFY(seen->text.contains(QString(" %1回です。").arg(played)));
    QCOMPARE(state().Mode, ModeIdle);
    QVERIFY(w.SetA->isEnabled());
    // The focus comes back to the board after the message.
    QTRY_COMPARE(QApplication::focusWidget(), w.Picture1);
}

void KeyboardTest::aClickPutsTheCursorOnTheClickedCell_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("cell");
    // Off the diagonal, so a row taken for a column shows.
    QTest::newRow("3x3 row 1 column 2") << 3 << 1;
    QTest::newRow("4x4 row 3 column 1") << 4 << 8;
    QTest::newRow("5x5 row 2 column 5") << 5 << 9;
}

void KeyboardTest::aClickPutsTheCursorOnTheClickedCell()
{
    QFETCH(int, size);
    QFETCH(int, cell);
    Form1& w = *window_;
    state().setSize(size);
    w.Init();
    key(Qt::Key_Right);
    PieceImage* front = w.boardGrid()->showsPlus(cell) ? w.Image1[cell] : w.Image2[cell];
    QTest::mouseClick(front, Qt::LeftButton);
    QVERIFY(!w.boardGrid()->cursorShown());
    QCOMPARE(w.boardGrid()->cursor(), cell);
    // The keys go on from there.
    key(Qt::Key_Space);
    QVERIFY(w.boardGrid()->cursorShown());
    QCOMPARE(w.boardGrid()->cursorRing().center(), w.boardGrid()->cellRect(cell).center());
}

void KeyboardTest::cursorStaysOnTheBoardThroughSizeChangesAndDeals()
{
    Form1& w = *window_;
    state().setSize(5);
    w.Init();
    moveCursorTo(24);
    QCOMPARE(w.boardGrid()->cursor(), 24);
    state().setSize(3);
    w.Init();
    QCOMPARE(w.boardGrid()->cursor(), 8);
    QVERIFY(w.boardGrid()->cursorShown());
    QCOMPARE(w.boardGrid()->cursorRing().center(), w.boardGrid()->cellRect(8).center());
    key(Qt::Key_Up);
    QCOMPARE(w.boardGrid()->cursor(), 5);
    w.Start->trigger();
    QCOMPARE(w.boardGrid()->cursor(), 5);
    QVERIFY(w.boardGrid()->cursorShown());
}

void KeyboardTest::windowLooksAsBeforeUntilAKeyIsUsed()
{
    Form1& w = *window_;
    const QImage atStart = grabWindow();
    // The same window with the focus elsewhere: the focus alone draws nothing.
    w.Picture1->clearFocus();
    QCOMPARE(grabWindow(), atStart);
    w.Picture1->setFocus();

    key(Qt::Key_Right);
    const QImage withCursor = grabWindow();
    QVERIFY(withCursor != atStart);
    // Only the ring around cell 1 changed.
    const QRect ring = w.boardGrid()->cursorRing().translated(w.Picture1->mapTo(&w, QPoint(0, 0)));
    for (int y = 0; y < atStart.height(); ++y)
        for (int x = 0; x < atStart.width(); ++x)
            if (!ring.contains(x, y))
                QVERIFY2(withCursor.pixel(x, y) == atStart.pixel(x, y), qPrintable(QString("pixel %1,%2").arg(x).arg(y)));

    // A mouse click hides it again; idle, the click changes nothing else.
    WindowProbe::clickCell(w, 4);
    QVERIFY(!w.boardGrid()->cursorShown());
    QCOMPARE(grabWindow(), atStart);
    QCOMPARE(w.boardGrid()->cursor(), 4);
}

void KeyboardTest::cursorRingLeavesThePieceUncovered_data()
{
    QTest::addColumn<int>("ratio");
    QTest::addColumn<bool>("plus");
    QTest::newRow("1x, creature") << 1 << true;
    QTest::newRow("1x, top") << 1 << false;
    QTest::newRow("2x, creature") << 2 << true;
    QTest::newRow("2x, top") << 2 << false;
}

void KeyboardTest::cursorRingLeavesThePieceUncovered()
{
    QFETCH(int, ratio);
    QFETCH(bool, plus);
    Form1& w = *window_;
    if (!plus)
        w.showBoardPiece(4, CellDiag);
    moveCursorTo(4);
    QImage drawn(w.Picture1->size() * ratio, QImage::Format_RGB32);
    drawn.setDevicePixelRatio(ratio);
    drawn.fill(Qt::black);
    w.Picture1->render(&drawn);

    const QRect cell = w.boardGrid()->cellRect(4);
    const QImage picture = (plus ? PiecePictures::plus() : PiecePictures::diagonal()).toImage();
    // The picture inside the cell's border is exactly the piece.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            QCOMPARE(drawn.pixel((cell.left() + 1 + x) * ratio, (cell.top() + 1 + y) * ratio), picture.pixel(x, y));
    // The ring: the cell's border and the two pixels outside it, on all four sides, all red.
    const QRgb ringColour = drawn.pixel((cell.left() - 2) * ratio, (cell.center().y()) * ratio);
    QVERIFY(qRed(ringColour) > 200 && qGreen(ringColour) < 40 && qBlue(ringColour) < 40);
    const QPoint ringPoints[] = {{cell.left() - 2, cell.top() - 2}, {cell.left(), cell.center().y()},
                                 {cell.right(), cell.center().y()}, {cell.right() + 2, cell.bottom() + 2},
                                 {cell.center().x(), cell.top()}, {cell.center().x(), cell.bottom() + 1}};
    for (const QPoint& p : ringPoints)
        for (int d = 0; d < ratio; ++d)
            QCOMPARE(drawn.pixel(p.x() * ratio + d, p.y() * ratio + d), ringColour);
}

void KeyboardTest::menuBarFromTheKeyboard()
{
    Form1& w = *window_;
    const QImage plainBar = w.menuBar()->grab().toImage();
    // The mouse over the bar changes nothing, as before.
    QTest::mouseMove(w.menuBar(), w.menuBar()->actionGeometry(w.Game->menuAction()).center());
    QApplication::processEvents();
    QCOMPARE(w.menuBar()->grab().toImage(), plainBar);
    // Alt alone highlights the first menu of the bar without opening it, where the eye sees it.
    key(Qt::Key_Alt, Qt::AltModifier);
    QTRY_COMPARE(w.menuBar()->activeAction(), w.Game->menuAction());
    QVERIFY(!QApplication::activePopupWidget());
    const QImage marked = w.menuBar()->grab().toImage();
    const QRect item = w.menuBar()->actionGeometry(w.Game->menuAction());
    QVERIFY2(marked.copy(item) != plainBar.copy(item), "Alt left the menu bar looking as before");
    QCOMPARE(marked.copy(item.right() + 1, 0, marked.width() - item.right() - 1, marked.height()),
             plainBar.copy(item.right() + 1, 0, plainBar.width() - item.right() - 1, plainBar.height()));
    key(Qt::Key_Escape);
    QTRY_VERIFY(!w.menuBar()->activeAction());
    QCOMPARE(w.menuBar()->grab().toImage(), plainBar);

    key(Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), w.Game);
    key(Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Neither put a key on any item.
    for (QAction* a : w.findChildren<QAction*>())
        QVERIFY(a->shortcut().isEmpty() && !a->text().contains('&'));
}

void KeyboardTest::everyWindowClosedByKeysGivesTheBoardBack_data()
{
    QTest::addColumn<bool>("dealFirst");
    QTest::addColumn<Keys>("open");
    // "modal" for a dialog or message box, else the object name of the window that opens.
    QTest::addColumn<QString>("opens");
    QTest::addColumn<Keys>("close");
    const int alt = Qt::Key_Alt, f10 = Qt::Key_F10, left = Qt::Key_Left, right = Qt::Key_Right,
              up = Qt::Key_Up, down = Qt::Key_Down, ret = Qt::Key_Return, esc = Qt::Key_Escape,
              space = Qt::Key_Space, tab = Qt::Key_Tab;
    QTest::newRow("settings by F10, closed by Escape") << false << Keys{f10, right, ret} << "modal" << Keys{esc};
    QTest::newRow("settings by Alt, closed by OK") << false << Keys{alt, right, ret} << "modal" << Keys{tab, tab, tab, tab, space};
    QTest::newRow("settings by F10 from ヘルプ back") << false << Keys{f10, left, left, ret} << "modal" << Keys{esc};
    QTest::newRow("about box, closed by Escape") << false << Keys{f10, left, up, ret} << "Form2" << Keys{esc};
    QTest::newRow("about box, closed by its OK") << false << Keys{alt, left, down, up, ret} << "Form2" << Keys{space};
    QTest::newRow("help window, closed by Escape") << false << Keys{f10, left, ret} << "HelpWindow" << Keys{esc};
    QTest::newRow("give up box, answered No") << true << Keys{f10, down, down, ret} << "modal" << Keys{esc};
    QTest::newRow("quit box, cancelled") << false << Keys{f10, up, ret} << "modal" << Keys{esc};
}

void KeyboardTest::everyWindowClosedByKeysGivesTheBoardBack()
{
    QFETCH(bool, dealFirst);
    QFETCH(Keys, open);
    QFETCH(QString, opens);
    QFETCH(Keys, close);
    Form1& w = *window_;
    platform_.openRealHelp = true;
    if (dealFirst)
        w.Start->trigger();
    std::shared_ptr<const ModalDriver::Expectation> modal;
    if (opens == "modal")
        modal = modals_.onNextModal("the window the keys open", [close](QWidget* box) {
            for (int k : close)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key(k));
        });
    keys(open);
    if (modal) {
        QTRY_VERIFY2(modal->came, "no dialog or box opened");
    } else {
        QWidget* opened = nullptr;
        QTRY_VERIFY2((opened = QApplication::activeWindow()) && opened->objectName() == opens,
                     qPrintable(QString("%1 did not open").arg(opens)));
        for (int k : close)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k));
        QTRY_VERIFY2(!opened->isVisible(), "the window stayed open");
        w.activateWindow();
    }
    QTRY_COMPARE(QApplication::activeWindow(), &w);
    QTRY_COMPARE(QApplication::focusWidget(), w.Picture1);
    const int cursor = w.boardGrid()->cursor();
    key(Qt::Key_Right);
    QVERIFY2(w.boardGrid()->cursorShown(), "an arrow key after the window closed drew no ring");
    QCOMPARE(w.boardGrid()->cursor(), cursor + 1);
}

void KeyboardTest::gridsAsAssistiveToolsSeeThem_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pattern");
    QTest::newRow("3x3 Pattern4") << 3 << 3;
    QTest::newRow("5x5 Pattern3") << 5 << 2;
}

void KeyboardTest::gridsAsAssistiveToolsSeeThem()
{
    QFETCH(int, size);
    QFETCH(int, pattern);
    Form1& w = *window_;
    layOut(size, pattern);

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
    key(Qt::Key_Right);
    QCOMPARE(board->focusChild(), board->child(1));
    QVERIFY(board->child(1)->state().focused);
    QVERIFY(!board->child(0)->state().focused);
    QCOMPARE(CellAccessible::nameFor(0, 2, true), QString("1行3列 キャラクタ"));
    QCOMPARE(CellAccessible::nameFor(4, 0, false), QString("5行1列 コマ"));
}

void KeyboardTest::pressActionPlaysTheMove()
{
    Form1& w = *window_;
    w.Start->trigger();
    const std::vector<int16_t> before = board();
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(w.Picture1)->child(4);
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The action answers first; the move follows from the event loop.
    QCOMPARE(state().Count, int16_t(0));
    QTRY_COMPARE(state().Count, int16_t(1));
    QVERIFY(board() != before);
    // Pressing the same cell again undoes it, as two clicks do.
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(board(), before);
    // The target takes no action.
    QVERIFY(!QAccessible::queryAccessibleInterface(w.Picture2)->child(4)->actionInterface());
}

void KeyboardTest::aCompletingPressAnswersBeforeItsBox()
{
    Form1& w = *window_;
    // One move from the target: the centre's plus piece flipped its four neighbours.
    state().Mode = ModePlay;
    w.game().plusMove(4);
    QAccessibleInterface* cell = QAccessible::queryAccessibleInterface(w.Picture1)->child(4);
    const auto seen = BoxAnswerer::answerNext(modals_, QMessageBox::Ok);
    cell->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY2(!seen->shown, "the press action waited for the completion box");
    QTRY_VERIFY(seen->shown);
    QCOMPARE(state().Mode, ModeIdle);
}

void KeyboardTest::aFlipRenamesExactlyTheFlippedCells()
{
    Form1& w = *window_;
    state().setSize(4);
    w.Init();
    state().Mode = ModePlay;
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(w.Picture1);
    QStringList before;
    for (int i = 0; i < 16; ++i)
        before << grid->child(i)->text(QAccessible::Name);

    QSignalSpy announced(w.boardGrid(), &PieceGrid::announced);
    WindowProbe::clickCell(w, 5);

    const std::set<int> flipped{1, 4, 6, 9};
    for (int i = 0; i < 16; ++i) {
        const QString now = grid->child(i)->text(QAccessible::Name);
        QCOMPARE(now != before[i], flipped.count(i) == 1);
    }
    QCOMPARE(grid->child(1)->text(QAccessible::Name), QString("1行2列 コマ 不一致"));
    std::set<int> renamed;
    for (const QList<QVariant>& event : announced)
        if (event.at(1).value<PieceGrid::News>() == PieceGrid::News::Renamed)
            renamed.insert(event.at(0).toInt());
    QCOMPARE(renamed, flipped);

    // The click put the cursor on cell 5; moving it announces each cell it reaches.
    announced.clear();
    keys({Qt::Key_Right, Qt::Key_Down});
    QCOMPARE(announced.size(), 2);
    const QVariant focused = QVariant::fromValue(PieceGrid::News::Focused);
    QCOMPARE(announced.at(0), (QList<QVariant>{6, focused}));
    QCOMPARE(announced.at(1), (QList<QVariant>{10, focused}));
}

void KeyboardTest::readersFindNoEmptyFillersAndTheLegendInReadingOrder()
{
    Form1& w = *window_;
    QStringList empty;
    std::function<void(QAccessibleInterface*, const QString&)> walk = [&](QAccessibleInterface* node, const QString& path) {
        const QString here = path + "/" + node->text(QAccessible::Name);
        if (node->childCount() == 0 && node->text(QAccessible::Name).isEmpty()
            && node->role() != QAccessible::Notification && node->role() != QAccessible::Separator)
            empty << QString("%1 (role %2)").arg(here).arg(int(node->role()));
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            QVERIFY2(child, qPrintable(here + ": a missing child"));
            QCOMPARE(child->parent()->object(), node->object());
            walk(child, here);
        }
    };
    walk(QAccessible::queryAccessibleInterface(w.centralWidget()), QString());
    QVERIFY2(empty.isEmpty(), qPrintable("nameless leaves: " + empty.join(", ")));

    QStringList legend;
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(w.Frame1);
    for (int i = 0; i < frame->childCount(); ++i)
        legend << frame->child(i)->text(QAccessible::Name);
    QCOMPARE(legend, (QStringList{"キャラクタは上下左右の水色のマスを反転", "コマは斜めの黄色のマスを反転",
                                  "それぞれのキャラクタについて", "水色", "と", "黄色", "の部分が反転します。"}));
    // The announcer is in the tree but not shown until it has something to say.
    QVERIFY(QAccessible::queryAccessibleInterface(w.announcer())->state().invisible);
}

void KeyboardTest::aDealTellsReadersOnlyWhatChanged()
{
    Form1& w = *window_;
    const std::vector<int16_t> before = board();
    QSignalSpy boardTold(w.boardGrid(), &PieceGrid::announced);
    QSignalSpy targetTold(w.targetGrid(), &PieceGrid::announced);
    w.Start->trigger();
    const std::vector<int16_t> after = board();
    QList<QVariantList> expected;
    for (int i = 0; i < int(after.size()); ++i)
        if (after[i] != before[i])
            expected.append({i, QVariant::fromValue(PieceGrid::News::Renamed)});
    // Once each, when the deal has ended; the target, laid again as it was, is not told at all.
    QCOMPARE(QList<QVariantList>(boardTold.begin(), boardTold.end()), expected);
    QCOMPARE(targetTold.size(), 0);
    QCOMPARE(w.Label2->accessibleName(), QString("回数 0"));
}

void KeyboardTest::counterIsReadWithItsCaption()
{
    Form1& w = *window_;
    QAccessibleInterface* counter = QAccessible::queryAccessibleInterface(w.Label2);
    // Before the first deal it shows nothing, and reads as a count all the same.
    QCOMPARE(counter->text(QAccessible::Name), QString("回数 0"));
    w.Start->trigger();
    keys({Qt::Key_Space, Qt::Key_Right, Qt::Key_Space, Qt::Key_Down, Qt::Key_Space});
    QCOMPARE(state().Count, int16_t(3));
    QCOMPARE(counter->text(QAccessible::Name), QString("回数 3"));
    bool labelled = false;
    for (const auto& [other, relation] : counter->relations(QAccessible::Label))
        labelled = labelled || other->text(QAccessible::Name) == "回数：";
    QVERIFY2(labelled, "the counter is not labelled by its caption");
}

void KeyboardTest::theStripHasAKeyOfItsOwn()
{
    Form1& w = *window_;
    w.Start->trigger();
    w.Info->trigger();
    Form2* about = w.aboutBox();
    QVERIFY(QTest::qWaitForWindowActive(about));
    HistoryStrip* strip = about->Picture2;
    QStringList said;
    connect(about->findChild<Announcer*>(), &Announcer::said, about, [&](const QString& m) { said << m; });
    QTest::keyClick(about->focusWidget() ? about->focusWidget() : about, Qt::Key_H);
    QVERIFY(strip->isVisible());
    QTRY_COMPARE(said, QStringList{"記録 " + strip->text().simplified()});
    QTest::keyClick(about->focusWidget() ? about->focusWidget() : about, Qt::Key_H);
    QVERIFY(!strip->isVisible());
    QTRY_COMPARE(said.size(), 2);
    QCOMPARE(said.last(), QString("記録を隠しました"));
}

void KeyboardTest::historyStripReadsAsItsNumbersOnlyWhenShown()
{
    Form1& w = *window_;
    w.Start->trigger();
    w.Info->trigger();
    HistoryStrip* strip = w.aboutBox()->Picture2;
    QAccessibleInterface* readable = QAccessible::queryAccessibleInterface(strip);
    // Hidden, it tells nothing: it holds the solution.
    QCOMPARE(readable->text(QAccessible::Name), QString());
    QTest::mousePress(w.aboutBox()->Label1[1], Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(strip->isVisible());
    QCOMPARE(readable->text(QAccessible::Name), strip->text().simplified());
    QVERIFY(!readable->text(QAccessible::Name).isEmpty());
    // Hidden again, it tells nothing again.
    QTest::mousePress(w.aboutBox()->Label1[0], Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(!strip->isVisible());
    QCOMPARE(readable->text(QAccessible::Name), QString());
}

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"

QStringList KeyboardTest::heardAfter(const std::function<void()>& action)
{
    QSignalSpy said(window_->announcer(), &Announcer::said);
    action();
    // A message goes out from the next pass of the event loop; two passes show there is no more.
    QApplication::processEvents();
    QApplication::processEvents();
    QStringList heard;
    for (const QList<QVariant>& message : said)
        heard << message.at(0).toString();
    return heard;
}

void KeyboardTest::listenerHearsEachEventOnce_data()
{
    QTest::addColumn<Step>("before");
    QTest::addColumn<Step>("step");
    QTest::addColumn<QString>("heard");
    const Step nothing = [](Form1&, ModalDriver&) {};
    const Step deal = [](Form1& w, ModalDriver&) { w.Start->trigger(); };
    const auto press = [this](int cell) {
        return Step([this, cell](Form1&, ModalDriver&) {
            moveCursorTo(cell);
            key(Qt::Key_Space);
        });
    };
    const auto playOn = [](int16_t mode) {
        return Step([mode](Form1&, ModalDriver&) { state().Mode = mode; });
    };
    // A deal says how many cells differ, %d standing for that count here.
    QTest::newRow("deal") << nothing << deal << "ゲーム開始 回数 0 不一致 %dマス";
    QTest::newRow("replay") << deal << Step([](Form1& w, ModalDriver&) { w.RePlay->trigger(); })
                            << "ゲーム開始 回数 0 不一致 %dマス";
    // On a plain 3x3 board a corner's plus piece flips two cells, the centre's four; the cells
    // are told in reading order.
    QTest::newRow("move on a corner") << playOn(ModePlay) << press(0) << "2マス反転 1行2列 2行1列 回数 1 不一致 2マス";
    QTest::newRow("move in the centre") << playOn(ModePlay) << press(4)
                                        << "4マス反転 1行2列 2行1列 2行3列 3行2列 回数 1 不一致 4マス";
    QTest::newRow("press with no game") << nothing << press(4) << "ゲーム中ではありません";
    const auto thenKey = [this](const Step& first, int k) {
        return Step([this, first, k](Form1& w, ModalDriver& modals) {
            if (first)
                first(w, modals);
            key(k);
        });
    };
    QTest::newRow("D on the target") << nothing << thenKey(nullptr, Qt::Key_D) << "すべて一致";
    QTest::newRow("D after a move") << Step([press, playOn](Form1& w, ModalDriver& m) {
        playOn(ModePlay)(w, m);
        press(4)(w, m);
    }) << thenKey(nullptr, Qt::Key_D) << "不一致 4マス 1行2列 2行1列 2行3列 3行2列";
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
        moveCursorTo(4);
        key(Qt::Key_Space);
    }) << Step([this](Form1&, ModalDriver& modals) {
        BoxAnswerer::answerNext(modals, QMessageBox::Ok);
        key(Qt::Key_Space);
    }) << "";
}

void KeyboardTest::listenerHearsEachEventOnce()
{
    QFETCH(Step, before);
    QFETCH(Step, step);
    QFETCH(QString, heard);
    heardAfter([&] { before(*window_, modals_); });
    const QStringList said = heardAfter([&] { step(*window_, modals_); });
    heard.replace("%d", QString::number(differingCells().size()));
    const QStringList expected = heard.isEmpty() ? QStringList() : QStringList{heard};
    QCOMPARE(said, expected);
}

void KeyboardTest::nothingIsSaidFromAHiddenWindow()
{
    window_->hide();
    QCOMPARE(heardAfter([&] { window_->Start->trigger(); }), QStringList());
    QVERIFY(!window_->announcer()->isVisible());
}

void KeyboardTest::hintAndSpaceCompleteEveryGameInTheFewestMoves_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<uint>("seed");
    for (int size = 3; size <= 5; ++size)
        for (uint seed : {1u, 2u})
            QTest::addRow("%dx%d seed %u", size, size, seed) << size << int(seed + size) % 5 << seed;
}

void KeyboardTest::hintAndSpaceCompleteEveryGameInTheFewestMoves()
{
    QFETCH(int, size);
    QFETCH(int, pattern);
    QFETCH(uint, seed);
    Form1& w = *window_;
    platform_.reset(seed);
    state().setSize(size);
    state().Pattern = int16_t(pattern);
    w.Init();
    heardAfter([&] { w.Start->trigger(); });
    QCOMPARE(state().Mode, ModePlay);
    const PackedBoard dealt = packBoard(state().Board, size * size);
    const int fewest = Solver(size, pattern).distance(dealt);
    QVERIFY(fewest > 0);

    QSignalSpy said(w.announcer(), &Announcer::said);
    const auto seen = BoxAnswerer::answerNext(modals_, QMessageBox::Ok);
    for (int left = fewest; left > 0 && !seen->shown; --left) {
        said.clear();
        key(Qt::Key_H);
        // A 5x5 table is made off the event thread; a hint asked before it is there says so
        // and follows once it is.
        QTRY_VERIFY2_WITH_TIMEOUT(!said.isEmpty() && said.last().at(0).toString().contains("手"), "no hint came", 10000);
        const int count = state().Count;
        // The hinted cell as the board reads it, in the one message: the cursor moved without
        // a word that the message would cut off.
        const int cell = w.boardGrid()->cursor();
        const QString name = QAccessible::queryAccessibleInterface(w.Picture1)->child(cell)->text(QAccessible::Name);
        QCOMPARE(said.last().at(0).toString(), QString("ヒント %1 あと %2 手").arg(name).arg(left));
        QVERIFY2(QToolTip::isVisible() && QToolTip::text() == QString("あと %1 手").arg(left),
                 qPrintable("the tip beside the ring says: " + QToolTip::text()));
        QVERIFY(w.boardGrid()->cursorShown());
        // A hint is not a move.
        QCOMPARE(state().Count, int16_t(count));
        key(Qt::Key_Space);
    }
    QVERIFY2(seen->shown, "the hints did not complete the game");
    QVERIFY2(seen->text.endsWith(QString(" %1回です。").arg(fewest)), qPrintable(seen->text));
    QCOMPARE(state().Mode, ModeIdle);
}

void KeyboardTest::targetKeyTellsTheTargetsPieceAtTheCursor_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pattern");
    for (int size = 3; size <= 5; ++size)
        QTest::addRow("%dx%d", size, size) << size << (size + 1) % TargetPatterns::Count;
}

void KeyboardTest::targetKeyTellsTheTargetsPieceAtTheCursor()
{
    QFETCH(int, size);
    QFETCH(int, pattern);
    Form1& w = *window_;
    layOut(size, pattern);
    heardAfter([&] { w.Start->trigger(); });
    QAccessibleInterface* target = QAccessible::queryAccessibleInterface(w.Picture2);
    for (int cell = 0; cell < size * size; ++cell) {
        moveCursorTo(cell);
        // What T says is what the target's own cell reads as.
        QCOMPARE(heardAfter([&] { key(Qt::Key_T); }), QStringList{target->child(cell)->text(QAccessible::Name)});
    }
}

void KeyboardTest::settingsByKeysChooseAndTellTheTarget()
{
    Form1& w = *window_;
    state().setSize(4);
    state().Pattern = 2;
    w.Init();
    QStringList said;
    QString focusedFirst, focusedInPatterns, sizeName, groups;
    modals_.onNextModal("the settings dialog", [&](QWidget* dialog) {
        auto* form = static_cast<Form3*>(dialog);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == form);
        auto* announcer = form->findChild<Announcer*>();
        QVERIFY(announcer);
        QObject::connect(announcer, &Announcer::said, form, [&](const QString& m) { said << m; });
        const auto press = [](int k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k));
            QApplication::processEvents();
        };
        // The keys start on the chosen size; Down chooses the next, as in any radio group.
        focusedFirst = QApplication::focusWidget()->objectName() + QApplication::focusWidget()->property("index").toString();
        press(Qt::Key_Down);
        sizeName = QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name);
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        focusedInPatterns = QApplication::focusWidget()->objectName() + QApplication::focusWidget()->property("index").toString();
        press(Qt::Key_Up);
        groups = QAccessible::queryAccessibleInterface(form->Frame1)->text(QAccessible::Name) + " / "
            + QAccessible::queryAccessibleInterface(form->Frame2)->text(QAccessible::Name);
        form->Command1->click();
    });
    w.SetA->trigger();
    QCOMPARE(focusedFirst, QString("Option11"));
    QCOMPARE(sizeName, QString("5×5"));
    QCOMPARE(focusedInPatterns, QString("Option22"));
    QCOMPARE(state().SizeX, int16_t(5));
    QCOMPARE(state().Pattern, int16_t(1));
    QCOMPARE(groups, QString("Size 盤の大きさ / Pattern 完成図"));
    // Each choice tells the target it gives: where its diagonal pieces stand.
    QCOMPARE(said.size(), 2);
    for (const QString& message : said)
        QVERIFY2(message.startsWith("完成図 5×5 "), qPrintable(message));
    QStringList diagonal;
    for (int i = 0; i < 25; ++i)
        if (TargetPatterns::targetValue(1, 5, i) == CellDiag)
            diagonal << QString("%1行%2列").arg(i / 5 + 1).arg(i % 5 + 1);
    QVERIFY2(said.last().contains(diagonal.join(' ')), qPrintable(said.last() + " lacks " + diagonal.join(' ')));
}

void KeyboardTest::aTableNoLongerWantedIsStopped()
{
    HintTables tables;
    QList<std::pair<int, bool>> ended;
    connect(&tables, &HintTables::searchEnded, this, [&](int pattern, bool complete) { ended.append({pattern, complete}); });
    QSignalSpy ready(&tables, &HintTables::ready);
    tables.prepare(5, 0);
    tables.prepare(5, 1);
    QVERIFY(tables.making(5, 1));
    QVERIFY(!tables.making(5, 0));
    QTRY_COMPARE_WITH_TIMEOUT(ended.size(), 2, 20000);
    QCOMPARE(ready.size(), 1);
    // The first search stopped before its table was whole; only the one wanted was kept.
    QVERIFY2(ended.contains({0, false}), "the search for the pattern given up ran to its end");
    QVERIFY(ended.contains({1, true}));
    QVERIFY(tables.tableFor(5, 1));
    // Another size gives the 5x5 table back.
    tables.prepare(4, 1);
    QVERIFY(!tables.making(5, 1));
    QVERIFY(!tables.tableFor(5, 1));
}

void KeyboardTest::hintOutsidePlaySaysWhy()
{
    const QImage before = grabWindow();
    QCOMPARE(heardAfter([&] { key(Qt::Key_H); }), QStringList{"ゲーム中ではありません"});
    QCOMPARE(grabWindow(), before);
    QVERIFY(!window_->boardGrid()->cursorShown());
}
