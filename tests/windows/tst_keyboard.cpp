/*
 * Drives the main window with simulated keys and checks the cursor on the board, the flipped
 * pieces, the move count, the menu bar, what is announced and where the focus rests. Tables of
 * rows feed most tests: a row holds the keys as integers, with any modifiers combined into them,
 * and the state expected afterwards. Handlers for dialogs and message boxes are registered before
 * the key that opens them, since a modal window runs its own event loop while the test waits.
 * Waits that poll stand wherever a menu, a focus change or an announcement may come after the key
 * itself has returned.
 */
#include "BoxAnswerer.h"
#include "ModalDriver.h"
#include "TestPlatform.h"
#include "WindowProbe.h"
#include "WindowTest.h"
#include "board/CellAccessible.h"
#include "board/HintTables.h"
#include "board/PieceGrid.h"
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
#include <QSignalSpy>
#include <QToolTip>
#include <QtTest>
#include <memory>
#include <set>

using CellSet = std::set<int>;
// Lets a CellSet be carried in a QVariant, which is how Qt Test stores a data column. A set also
// compares without regard to the order in which the flipped cells were found.
Q_DECLARE_METATYPE(CellSet)

// The game played with the keyboard alone: the cursor, the keys, the menu bar, where the keys
// rest, and the settings and about box by keys.
class KeyboardTest : public WindowTest {
    Q_OBJECT

private slots:

    // Qt Test runs these slots in the order declared. A slot ending in _data is not a test itself:
    // it fills a table, and the slot of the same name then runs once for each row.
    void boardHasTheFocusAtStart();
    void arrowsMoveTheCursorAndStopAtTheEdges_data();
    void arrowsMoveTheCursorAndStopAtTheEdges();
    void keysPressWhatAClickWould_data();
    void keysPressWhatAClickWould();
    void shiftWithAMovingKeyClicksWhereItArrives_data();
    void shiftWithAMovingKeyClicksWhereItArrives();
    void aGameDealtPlayedAndCompletedByKeys();
    void cursorStaysOnTheBoardThroughSizeChangesAndDeals();
    void aClickPutsTheCursorOnTheClickedCell_data();
    void aClickPutsTheCursorOnTheClickedCell();
    void windowLooksAsBeforeUntilAKeyIsUsed();
    void cursorRingLeavesThePieceUncovered_data();
    void cursorRingLeavesThePieceUncovered();
    void menuBarFromTheKeyboard();
    void barItemsAreToldAsTheKeysReachThem_data();
    void barItemsAreToldAsTheKeysReachThem();
    void sOnTheBoardOpensTheSettings();
    void theSettingsCommandOpensByAnyKeyThatOpensAMenu_data();
    void theSettingsCommandOpensByAnyKeyThatOpensAMenu();
    void disabledItemsAreReachedButLookAndActAsBefore();
    void everyWindowClosedByKeysGivesTheBoardBack_data();
    void everyWindowClosedByKeysGivesTheBoardBack();
    void settingsByKeysChooseAndTellTheTarget();
    void digitsChooseTheOptionOfTheirNumber_data();
    void digitsChooseTheOptionOfTheirNumber();
    void theStripHasAKeyOfItsOwn();
    void anEmptyStripIsToldAsEmpty();

};

// Focus and ring are separate: the board holds the focus from the start, yet no ring is drawn. Tab
// leaves the focus on the board, so a stray Tab cannot take the playing keys away from it.
void KeyboardTest::boardHasTheFocusAtStart()
{
    QCOMPARE(QApplication::focusWidget(), window_->Picture1);
    QVERIFY(!window_->boardGrid()->cursorShown());
    fixture_.key(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window_->Picture1);
}

// Cells are numbered from 0 along the rows, so a cell is row * size + column, both counted from 0.
// The cursor starts on cell 0 in each row of this table.
void KeyboardTest::arrowsMoveTheCursorAndStopAtTheEdges_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QList<int>>("pressed");
    QTest::addColumn<int>("cell");
    QTest::newRow("starts top-left") << 3 << QList<int>{} << 0;
    QTest::newRow("right, down") << 3 << QList<int>{Qt::Key_Right, Qt::Key_Down} << 4;
    QTest::newRow("stops at the left and top edges") << 3 << QList<int>{Qt::Key_Left, Qt::Key_Up} << 0;
    QTest::newRow("stops at the right edge") << 3 << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right} << 2;
    // Six presses for three steps: 0, 4, 8, 12, and the three left over must neither wrap round
    // nor run off the board.
    QTest::newRow("stops at the bottom edge 4x4") << 4 << QList<int>(6, Qt::Key_Down) << 12;
    // Four steps right reach cell 4, then four down add 4 * 5, giving 24.
    QTest::newRow("far corner 5x5") << 5 << (QList<int>(4, Qt::Key_Right) + QList<int>(4, Qt::Key_Down)) << 24;
    // Down twice is 10, Right is 11, and Up takes one row of 5 away: 6.
    QTest::newRow("back up 5x5") << 5 << QList<int>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up} << 6;
    // Grid keys: Home and End within the row, Ctrl with them to the board's corners, and two
    // digits to a cell by its row and column.
    const int ctrlHome = (Qt::ControlModifier | Qt::Key_Home).toCombined(), ctrlEnd = (Qt::ControlModifier | Qt::Key_End).toCombined();
    // Down goes to cell 4, and End to the last cell of that row, 7, not to the last of the board.
    QTest::newRow("End on row 2 of 4x4") << 4 << QList<int>{Qt::Key_Down, Qt::Key_End} << 7;
    QTest::newRow("Home back on row 2 of 4x4") << 4 << QList<int>{Qt::Key_Down, Qt::Key_End, Qt::Key_Home} << 4;
    QTest::newRow("Ctrl+End 5x5") << 5 << QList<int>{ctrlEnd} << 24;
    // The column is kept: from cell 2 to the last row is 4 * 5 + 2 = 22.
    QTest::newRow("Page Down in column 3 of 5x5") << 5 << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_PageDown} << 22;
    // From 22, Up gives 17, and Page Up then goes the whole way to the first row in the same
    // column, cell 2.
    QTest::newRow("Page Up back in column 3") << 5
        << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_PageDown, Qt::Key_Up, Qt::Key_PageUp} << 2;
    QTest::newRow("Ctrl+Home from the far corner") << 5 << QList<int>{ctrlEnd, ctrlHome} << 0;
    // Digits count from 1, the row first: (2 - 1) * 3 + (3 - 1) = 5.
    QTest::newRow("2 then 3 on 3x3") << 3 << QList<int>{Qt::Key_2, Qt::Key_3} << 5;
    QTest::newRow("5 then 4 on 5x5") << 5 << QList<int>{Qt::Key_5, Qt::Key_4} << 23;
    // Right puts the cursor on 1. The 4 names no row of a 3x3 board and is dropped, so the 2 after
    // it is taken as a row still waiting for its column, and the cursor has not moved.
    QTest::newRow("a digit past the board does nothing") << 3 << QList<int>{Qt::Key_Right, Qt::Key_4, Qt::Key_2} << 1;
    // The 3 waits as a row until Right drops it, and 2, 2 then gives cell 4. Had the 3 been kept,
    // it would have paired with the first 2 and sent the cursor to cell 7.
    QTest::newRow("an arrow between the digits starts again") << 3
        << QList<int>{Qt::Key_3, Qt::Key_Right, Qt::Key_2, Qt::Key_2} << 4;
    // A jump is whole: the digit after it begins a new row.
    QTest::newRow("a digit after a jump waits for its column") << 3 << QList<int>{Qt::Key_2, Qt::Key_3, Qt::Key_1} << 5;
    // Keys that do not move the cursor must drop a waiting row as well. The expected 4 comes from
    // the last two digits alone; a row 3 left waiting would give 7.
    for (const auto& [name, key] : {std::pair{"Space", Qt::Key_Space}, std::pair{"H", Qt::Key_H},
                                    std::pair{"D", Qt::Key_D}, std::pair{"T", Qt::Key_T}})
        QTest::addRow("%s between the digits starts again", name) << 3
            << QList<int>{Qt::Key_3, int(key), Qt::Key_2, Qt::Key_2} << 4;
}

// Each integer is split back into its key and its modifiers before it is sent, so Ctrl+End arrives
// as End with Ctrl held.
void KeyboardTest::arrowsMoveTheCursorAndStopAtTheEdges()
{
    QFETCH(int, size);
    QFETCH(QList<int>, pressed);
    QFETCH(int, cell);
    fixture_.resize(size);
    for (int k : pressed)
        fixture_.key(k & ~Qt::KeyboardModifierMask, Qt::KeyboardModifiers(k & Qt::KeyboardModifierMask));
    QCOMPARE(window_->boardGrid()->cursor(), cell);
    // The ring is expected after any key at all, even one that could not move the cursor, such as
    // Left on cell 0.
    QCOMPARE(window_->boardGrid()->cursorShown(), !pressed.isEmpty());
    // Arrows move only the cursor: the board and the count stay.
    QCOMPARE(state().Count, int16_t(0));
    // The probe answers in words, and comparing them with an empty string puts those words into
    // the failure report.
    QCOMPARE(WindowProbe::viewsProblem(*window_), QString());
}

// The mode column is written straight into the game state, so a row can cover dealing and idle as
// well as play without going through a real deal.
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
    // A press made while the mode is ModeAuto flips and counts just as one in play does.
    QTest::newRow("space while dealing") << int(Qt::Key_Space) << int(ModeAuto) << CellSet{1, 3, 5, 7} << 1;
    // When idle the press changes neither the board nor the count, though the ring is still drawn.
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
        // Pressed while the window is still idle, before the row's mode is set, so cell 0 gets its
        // ring without any piece being flipped. The later check of the flipped cells relies on
        // that.
        fixture_.key(pressKey);
        QVERIFY2(window_->boardGrid()->cursorShown(), "a press key drew no ring");
        QCOMPARE(window_->boardGrid()->cursorRing().center(), window_->boardGrid()->cellRect(0).center());
        QCOMPARE(state().Mode, mode0);
    }
    // Setting the mode directly leaves the board plain. A deal through the menu would scatter
    // diagonal pieces, and the set collected below would no longer show the effect of one press.
    state().Mode = int16_t(mode);
    // From cell 0, Right goes to 1 and Down to 4, the centre, which has a neighbour on all four
    // sides.
    fixture_.keys({Qt::Key_Right, Qt::Key_Down});
    fixture_.key(pressKey);
    CellSet diagonals;
    for (int i = 0; i < 9; ++i)
        if (state().Board[i] == CellDiag)
            diagonals.insert(i);
    QCOMPARE(diagonals, diagonalsAfter);
    QCOMPARE(state().Count, int16_t(countAfter));
    QCOMPARE(WindowProbe::viewsProblem(*window_), QString());
    // Looked at only when a press was counted; the label holds the number with a space on either
    // side, as in \" 1 \".
    if (countAfter)
        QCOMPARE(window_->Label2->text(), QString(" %1 ").arg(countAfter));
}

// In these rows Shift makes the arriving key press the cell as well, so at most one press is
// expected in each. An empty set means that nothing was pressed.
void KeyboardTest::shiftWithAMovingKeyClicksWhereItArrives_data()
{
    QTest::addColumn<QList<int>>("pressed");
    QTest::addColumn<int>("cell");
    QTest::addColumn<CellSet>("diagonalsAfter");
    const int shift = Qt::ShiftModifier;
    // On a plain 3x3 board every piece flips its orthogonal neighbours.
    QTest::newRow("Shift+Right") << QList<int>{shift | Qt::Key_Right} << 1 << CellSet{0, 2, 4};
    // Cell 2 is a corner, so only its two neighbours inside the board, 1 and 5, flip.
    QTest::newRow("Shift+End") << QList<int>{shift | Qt::Key_End} << 2 << CellSet{1, 5};
    QTest::newRow("Ctrl+Shift+End") << QList<int>{int(Qt::ControlModifier) | shift | Qt::Key_End} << 8 << CellSet{5, 7};
    QTest::newRow("Shift+Page Down") << QList<int>{shift | Qt::Key_PageDown} << 6 << CellSet{3, 7};
    // Keypad arrows carry a modifier of their own, which must not keep Shift from being
    // recognised.
    QTest::newRow("Shift+Down from the keypad")
        << QList<int>{int(Qt::KeypadModifier) | shift | Qt::Key_Down} << 3 << CellSet{0, 4, 6};
    // The plain arrows go 0, 1, 2 without pressing; only the shifted step back to 1 presses, so
    // cells 0, 2 and 4 flip once.
    QTest::newRow("an arrow, then Shift+Left") << QList<int>{Qt::Key_Right, Qt::Key_Right, shift | Qt::Key_Left}
        << 1 << CellSet{0, 2, 4};
    // At an edge the cursor stays, and the cell it stays on is not clicked.
    QTest::newRow("Shift+Up at the top edge") << QList<int>{shift | Qt::Key_Up} << 0 << CellSet{};
    QTest::newRow("Shift+Home on the first cell") << QList<int>{shift | Qt::Key_Home} << 0 << CellSet{};
    // With Alt added the key neither moves the cursor nor presses, unlike Shift+Right alone.
    QTest::newRow("Alt+Shift+Right is not the board's") << QList<int>{int(Qt::AltModifier) | shift | Qt::Key_Right}
        << 0 << CellSet{};
}

void KeyboardTest::shiftWithAMovingKeyClicksWhereItArrives()
{
    QFETCH(QList<int>, pressed);
    QFETCH(int, cell);
    QFETCH(CellSet, diagonalsAfter);
    state().Mode = ModePlay;
    for (int k : pressed)
        fixture_.key(k & ~Qt::KeyboardModifierMask, Qt::KeyboardModifiers(k & Qt::KeyboardModifierMask));
    QCOMPARE(window_->boardGrid()->cursor(), cell);
    CellSet diagonals;
    for (int i = 0; i < 9; ++i)
        if (state().Board[i] == CellDiag)
            diagonals.insert(i);
    QCOMPARE(diagonals, diagonalsAfter);
    // The count is worked out from the expected set: any flipped cell means exactly one press,
    // however many plain moves came before it.
    QCOMPARE(state().Count, int16_t(diagonalsAfter.empty() ? 0 : 1));
    QCOMPARE(WindowProbe::viewsProblem(*window_), QString());
}

// Plays a whole game from the menu to the completion message. It takes the dealt moves from the
// strip in the about box, so no solver is needed.
void KeyboardTest::aGameDealtPlayedAndCompletedByKeys()
{
    Form1& w = *window_;
    // The menu from the keyboard: F10 opens ゲーム, Return takes スタート.
    fixture_.key(Qt::Key_F10);
    // The menu is waited for, as Return sent before it is up would go elsewhere.
    QTRY_COMPARE(QApplication::activePopupWidget(), w.Game);
    fixture_.key(Qt::Key_Return);
    QTRY_COMPARE(state().Mode, ModePlay);
    QTRY_COMPARE(QApplication::focusWidget(), w.Picture1);

    // The strip's numbers, played backwards, restore the target.
    const QString strip = w.aboutBox()->Picture2->text();
    // The strip is a list of cell numbers parted by spaces. Pressing a cell again flips the same
    // pieces back, so pressing the dealt cells again undoes the deal: 3 7 1 is played as 1, 7, 3.
    QStringList moves = strip.split(' ', Qt::SkipEmptyParts);
    std::reverse(moves.begin(), moves.end());
    // Registered before the first move, because the completion box is modal and opens from within
    // the key press that finishes the game.
    const auto seen = BoxAnswerer::answerNext(modals_, QMessageBox::Ok);
    int played = 0;
    for (const QString& move : moves) {
        // The target may be reached before the list is used up. Going on would press cells in a
        // game that has ended, so the loop stops and `played`, not the length of the list, is
        // compared with the message.
        if (seen->shown)
            break;
        fixture_.moveCursorTo(move.toInt());
        fixture_.key(Qt::Key_Space);
        ++played;
    }
    QVERIFY2(seen->shown, "the completion message did not come");
    // The space before the number matters: without it a count of 2 would also be found in a
    // message saying 12.
    QVERIFY(seen->text.contains(QString(" %1回です。").arg(played)));
    QCOMPARE(state().Mode, ModeIdle);
    QVERIFY(w.SetA->isEnabled());
    // The focus comes back to the board after the message.
    QTRY_COMPARE(QApplication::focusWidget(), w.Picture1);
}

// A cursor on a cell that a smaller board lacks must be brought back inside it, or the ring and
// the next key would refer to a cell that is not there.
void KeyboardTest::cursorStaysOnTheBoardThroughSizeChangesAndDeals()
{
    Form1& w = *window_;
    fixture_.resize(5);
    fixture_.moveCursorTo(24);
    QCOMPARE(w.boardGrid()->cursor(), 24);
    fixture_.resize(3);
    // Cell 24, the far corner of 5x5, has no place on 3x3; the cursor goes to 8, the far corner
    // there.
    QCOMPARE(w.boardGrid()->cursor(), 8);
    QVERIFY(w.boardGrid()->cursorShown());
    QCOMPARE(w.boardGrid()->cursorRing().center(), w.boardGrid()->cellRect(8).center());
    // Up from 8 gives 5 by the new row length of 3. With the old length of 5 it would give 3.
    fixture_.key(Qt::Key_Up);
    QCOMPARE(w.boardGrid()->cursor(), 5);
    w.Start->trigger();
    QCOMPARE(w.boardGrid()->cursor(), 5);
    QVERIFY(w.boardGrid()->cursorShown());
}

// Swapping row and column would give other cells in each of these rows: 1 would become 3, 8 would
// become 2, and 9 would become 21.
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
    fixture_.resize(size);
    // Draws the ring first, so that its absence after the click shows that the click hid it.
    fixture_.key(Qt::Key_Right);
    // A cell has two pictures, and the click has to go to the one the grid is showing.
    PieceImage* front = w.boardGrid()->showsPlus(cell) ? w.Image1[cell] : w.Image2[cell];
    QTest::mouseClick(front, Qt::LeftButton);
    QVERIFY(!w.boardGrid()->cursorShown());
    QCOMPARE(w.boardGrid()->cursor(), cell);
    // The keys go on from there.
    fixture_.key(Qt::Key_Space);
    QVERIFY(w.boardGrid()->cursorShown());
    // The ring comes back on the clicked cell, not on cell 1, where the arrow had left it.
    QCOMPARE(w.boardGrid()->cursorRing().center(), w.boardGrid()->cellRect(cell).center());
}

void KeyboardTest::windowLooksAsBeforeUntilAKeyIsUsed()
{
    Form1& w = *window_;
    const QImage atStart = fixture_.grab();
    // The same window with the focus elsewhere: the focus alone draws nothing.
    w.Picture1->clearFocus();
    QCOMPARE(fixture_.grab(), atStart);
    // The focus is given back before the arrow is sent, since the board is where the playing keys
    // are handled.
    w.Picture1->setFocus();

    fixture_.key(Qt::Key_Right);
    const QImage withCursor = fixture_.grab();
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
    // The mode is idle, so the clicked cell is not flipped and the whole window can be compared
    // with the first picture.
    QCOMPARE(fixture_.grab(), atStart);
    QCOMPARE(w.boardGrid()->cursor(), 4);
}

// Runs at one and at two device pixels per logical pixel, as a ring placed correctly at 1x can
// still spill onto the piece or leave a gap at 2x.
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
    // The board starts with the other piece in every cell, so only the rows for the diagonal piece
    // have to change cell 4.
    if (!plus)
        w.showBoardPiece(4, CellDiag);
    fixture_.moveCursorTo(4);
    // The image is sized in device pixels and told its ratio, so the board paints in its usual
    // coordinates and is scaled up. Reading a pixel back therefore needs each coordinate
    // multiplied by the ratio.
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
    // The shade is tested loosely here, once. The points below must then match this pixel exactly,
    // so the ring has to be one even colour.
    QVERIFY(qRed(ringColour) > 200 && qGreen(ringColour) < 40 && qBlue(ringColour) < 40);
    const QPoint ringPoints[] = {{cell.left() - 2, cell.top() - 2}, {cell.left(), cell.center().y()},
                                 {cell.right(), cell.center().y()}, {cell.right() + 2, cell.bottom() + 2},
                                 {cell.center().x(), cell.top()}, {cell.center().x(), cell.bottom() + 1}};
    // At 2x both p * 2 and p * 2 + 1 are read, so a ring that covers only half of a logical pixel
    // fails.
    for (const QPoint& p : ringPoints)
        for (int d = 0; d < ratio; ++d)
            QCOMPARE(drawn.pixel(p.x() * ratio + d, p.y() * ratio + d), ringColour);
}

// Compares pictures of the bar as well as its active item, because a menu can be active without
// any visible sign of it.
void KeyboardTest::menuBarFromTheKeyboard()
{
    Form1& w = *window_;
    const QImage plainBar = w.menuBar()->grab().toImage();
    // The mouse over the bar changes nothing, as before.
    QTest::mouseMove(w.menuBar(), w.menuBar()->actionGeometry(w.Game->menuAction()).center());
    QApplication::processEvents();
    QCOMPARE(w.menuBar()->grab().toImage(), plainBar);
    // Alt alone highlights the first menu of the bar without opening it, where the eye sees it.
    fixture_.key(Qt::Key_Alt, Qt::AltModifier);
    // An active action with no popup open is the state Alt should leave; F10 further down opens
    // the menu at once.
    QTRY_COMPARE(w.menuBar()->activeAction(), w.Game->menuAction());
    QVERIFY(!QApplication::activePopupWidget());
    const QImage marked = w.menuBar()->grab().toImage();
    const QRect item = w.menuBar()->actionGeometry(w.Game->menuAction());
    QVERIFY2(marked.copy(item) != plainBar.copy(item), "Alt left the menu bar looking as before");
    // Everything to the right of the first item must be unchanged, so the highlight is confined to
    // that item.
    QCOMPARE(marked.copy(item.right() + 1, 0, marked.width() - item.right() - 1, marked.height()),
             plainBar.copy(item.right() + 1, 0, plainBar.width() - item.right() - 1, plainBar.height()));
    fixture_.key(Qt::Key_Escape);
    QTRY_VERIFY(!w.menuBar()->activeAction());
    // Escape has to remove the highlight completely, not just the active action.
    QCOMPARE(w.menuBar()->grab().toImage(), plainBar);

    fixture_.key(Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), w.Game);
    fixture_.key(Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    // Neither put a key on any item.
    for (QAction* a : w.findChildren<QAction*>())
        QVERIFY(a->shortcut().isEmpty() && !a->text().contains('&'));
}

// Expected announcements are listed in full and in order, so a row fails on one too many as well
// as on one missing.
void KeyboardTest::barItemsAreToldAsTheKeysReachThem_data()
{
    QTest::addColumn<bool>("dealFirst");
    QTest::addColumn<QList<int>>("pressed");
    QTest::addColumn<QStringList>("told");
    const int f10 = Qt::Key_F10, left = Qt::Key_Left, right = Qt::Key_Right, down = Qt::Key_Down;
    const QString game = "ゲーム メニュー", help = "ヘルプ メニュー";
    QTest::newRow("F10 names its menu") << false << QList<int>{f10} << QStringList{game};
    // Moving down inside the open menu adds no message beyond the menu's own name.
    QTest::newRow("within a menu nothing more") << false << QList<int>{f10, down, down} << QStringList{game};
    QTest::newRow("設定 is a command") << false << QList<int>{f10, right} << QStringList{game, "コマンド 設定ウィンドウを開きます"};
    // The same keys as the row above, but after a deal: the command is still reached, and the
    // message tells why it cannot be used.
    QTest::newRow("設定 in play") << true << QList<int>{f10, right} << QStringList{game, "コマンド ゲーム中は使えません"};
    // Along the bar the reader is told the menu's title alone: the item the keys are on is named too.
    QTest::newRow("Left round to ヘルプ") << false << QList<int>{f10, left} << QStringList{game, help + " 目次"};
    // Three steps right go round the bar: 設定, ヘルプ, then ゲーム again, which this time is told with
    // its first item.
    QTest::newRow("on along the bar and back") << false << QList<int>{f10, right, right, right}
        << QStringList{game, "コマンド 設定ウィンドウを開きます", help + " 目次", game + " スタート"};
    // -1: the menu closed with no key, as a click beside it closes it.
    QTest::newRow("F10 again after a menu closed by the mouse") << false << QList<int>{f10, -1, f10}
        << QStringList{game, game};
}

void KeyboardTest::barItemsAreToldAsTheKeysReachThem()
{
    QFETCH(bool, dealFirst);
    QFETCH(QList<int>, pressed);
    QFETCH(QStringList, told);
    Form1& w = *window_;
    // The deal comes before the spy is made, so nothing announced by the deal itself is counted
    // among the messages.
    if (dealFirst)
        w.Start->trigger();
    QSignalSpy said(w.announcer(), &Announcer::said);
    QStringList heard;
    for (int k : pressed) {
        if (k == -1) {
            w.Game->close();
            // The bar must have let go of its item before the next key, or the second F10 would
            // meet a bar still active.
            QTRY_VERIFY(!w.menuBar()->activeAction());
            continue;
        }
        fixture_.key(k);
        // Waits for the bar to have an active item and then runs the pending events, so a message
        // posted by this key is recorded before the next key is sent.
        QTRY_VERIFY(w.menuBar()->activeAction());
        QApplication::processEvents();
    }
    for (const QList<QVariant>& message : said)
        heard << message.at(0).toString();
    QCOMPARE(heard, told);
    // Sent twice, since the first Escape may close an open menu and leave the bar active behind
    // it.
    fixture_.key(Qt::Key_Escape);
    fixture_.key(Qt::Key_Escape);
    QTRY_VERIFY(!w.menuBar()->activeAction());
}

namespace {
// The next modal window is expected to be the settings dialog: `opened` tells whether it was,
// and it is closed with OK.
void okTheSettings(ModalDriver& modals, bool& opened)
{
    // `opened` is held by reference and written when the dialog comes, so the caller's variable
    // must live until then. A window of another kind is closed too, which lets its event loop end
    // and the test go on to report the failure.
    modals.onNextModal("the settings dialog", [&opened](QWidget* dialog) {
        auto* settings = qobject_cast<Form3*>(dialog);
        opened = settings != nullptr;
        if (settings)
            settings->Command1->click();
        else
            dialog->close();
    });
}
} // namespace

// S on the board opens the settings as the menu item does; in play it says why it cannot.
void KeyboardTest::sOnTheBoardOpensTheSettings()
{
    Form1& w = *window_;
    bool opened = false;
    // The handler goes in before the key, as the dialog is already running its own loop when S is
    // being handled.
    okTheSettings(modals_, opened);
    fixture_.key(Qt::Key_S);
    QTRY_VERIFY2(opened, "S opened no settings");
    QTRY_VERIFY(w.Picture1->hasFocus());
    w.Start->trigger();
    // Made after the deal, so the single message expected below can come only from S.
    QSignalSpy said(w.announcer(), &Announcer::said);
    fixture_.key(Qt::Key_S);
    QApplication::processEvents();
    // No handler is registered for this second S. A dialog opened by it would show up here.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(said.size(), 1);
    QCOMPARE(said.first().first().toString(), ListenerMessages::settingsRefused());
    QCOMPARE(state().Mode, ModePlay);
}

// Return and Enter are different key codes in Qt, so each needs a row of its own.
void KeyboardTest::theSettingsCommandOpensByAnyKeyThatOpensAMenu_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Return") << int(Qt::Key_Return);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Down") << int(Qt::Key_Down);
}

// 設定 on the bar, reached by the arrows, opens the settings as a menu would open.
void KeyboardTest::theSettingsCommandOpensByAnyKeyThatOpensAMenu()
{
    QFETCH(int, key);
    Form1& w = *window_;
    bool opened = false;
    okTheSettings(modals_, opened);
    fixture_.key(Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), w.Game);
    fixture_.key(Qt::Key_Right);
    // The arrow has to have left the open menu and reached 設定 before the tested key is sent;
    // otherwise that key would act on an item of the ゲーム menu.
    QTRY_COMPARE(w.menuBar()->activeAction(), w.SetA);
    fixture_.key(key);
    QTRY_VERIFY2(opened, "the key on 設定 opened no settings");
    // After the dialog closes the bar must not stay active, or the next keys would go to it
    // instead of the board.
    QTRY_VERIFY(!w.menuBar()->activeAction());
}

// The keys can rest on a disabled item, so a listener can find it, yet it is painted without a
// highlight and does not act.
void KeyboardTest::disabledItemsAreReachedButLookAndActAsBefore()
{
    Form1& w = *window_;
    fixture_.key(Qt::Key_F10);
    QTRY_COMPARE(QApplication::activePopupWidget(), w.Game);
    // The menu opens with its first item active. Clearing that gives a picture with nothing
    // marked, to compare the disabled items with.
    w.Game->setActiveAction(nullptr);
    const QImage unmarked = w.Game->grab().toImage();
    // With no game in play リプレイ and ギブアップ are disabled: Down stops on each in turn.
    fixture_.keys({Qt::Key_Down, Qt::Key_Down});
    // With nothing active, the first Down lands on the top item and the second here. The picture
    // equals the unmarked one although this item is now active.
    QCOMPARE(w.Game->activeAction(), w.RePlay);
    QCOMPARE(w.Game->grab().toImage(), unmarked);
    fixture_.key(Qt::Key_Down);
    QCOMPARE(w.Game->activeAction(), w.GiveUp);
    QCOMPARE(w.Game->grab().toImage(), unmarked);
    // Return on one does nothing: the menu stays open on it, and no box comes.
    fixture_.key(Qt::Key_Return);
    QApplication::processEvents();
    QCOMPARE(QApplication::activePopupWidget(), w.Game);
    QVERIFY(!QApplication::activeModalWidget());
    fixture_.key(Qt::Key_Escape);
    QTRY_VERIFY(!QApplication::activePopupWidget());
}

// Each row goes one way to a window and one way out of it; the test then checks that the board
// takes keys again.
void KeyboardTest::everyWindowClosedByKeysGivesTheBoardBack_data()
{
    QTest::addColumn<bool>("dealFirst");
    QTest::addColumn<QList<int>>("open");
    // "modal" for a dialog or message box, else the object name of the window that opens.
    QTest::addColumn<QString>("opens");
    QTest::addColumn<QList<int>>("close");
    const int alt = Qt::Key_Alt, f10 = Qt::Key_F10, left = Qt::Key_Left, right = Qt::Key_Right,
              up = Qt::Key_Up, down = Qt::Key_Down, ret = Qt::Key_Return, esc = Qt::Key_Escape,
              space = Qt::Key_Space, tab = Qt::Key_Tab;
    QTest::newRow("settings by F10, closed by Escape") << false << QList<int>{f10, right, ret} << "modal" << QList<int>{esc};
    // Tab goes round the size, OK and the pattern, so the first press reaches OK and the fourth
    // reaches it again after a full round, where Space presses it.
    QTest::newRow("settings by Alt, closed by OK") << false << QList<int>{alt, right, ret} << "modal" << QList<int>{tab, tab, tab, tab, space};
    // Left goes from ゲーム round to ヘルプ, and Left again to 設定, which has no menu to open until
    // Return is pressed.
    QTest::newRow("settings by F10 from ヘルプ back") << false << QList<int>{f10, left, left, ret} << "modal" << QList<int>{esc};
    QTest::newRow("about box, closed by Escape") << false << QList<int>{f10, left, up, ret} << "Form2" << QList<int>{esc};
    // Alt opens no menu, so Down is needed to open ヘルプ, and Up then goes round to its last item.
    QTest::newRow("about box, closed by its OK") << false << QList<int>{alt, left, down, up, ret} << "Form2" << QList<int>{space};
    QTest::newRow("help window, closed by Escape") << false << QList<int>{f10, left, ret} << "HelpWindow" << QList<int>{esc};
    // Coming back to ゲーム by Left puts the keys on its first item, so two Downs reach ギブアップ. The
    // deal is needed because that item is disabled outside play.
    QTest::newRow("give up box, by Left from 設定") << true << QList<int>{f10, right, left, down, down, ret} << "modal" << QList<int>{esc};
    QTest::newRow("give up box, answered No") << true << QList<int>{f10, down, down, ret} << "modal" << QList<int>{esc};
    QTest::newRow("quit box, cancelled") << false << QList<int>{f10, up, ret} << "modal" << QList<int>{esc};
}

void KeyboardTest::everyWindowClosedByKeysGivesTheBoardBack()
{
    QFETCH(bool, dealFirst);
    QFETCH(QList<int>, open);
    QFETCH(QString, opens);
    QFETCH(QList<int>, close);
    Form1& w = *window_;
    // The row for the help window waits for it to become active, so help has to open for real
    // here.
    platform_.openRealHelp = true;
    if (dealFirst)
        w.Start->trigger();
    std::shared_ptr<const ModalDriver::Expectation> modal;
    // Set up before the opening keys are sent, as the last of them may not return until the box
    // has closed. The closing keys are copied into the handler, which looks up the focus anew for
    // each one because Tab moves it.
    if (opens == "modal")
        modal = modals_.onNextModal("the window the keys open", [close](QWidget* box) {
            for (int k : close)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : box, Qt::Key(k));
        });
    fixture_.keys(open);
    if (modal) {
        QTRY_VERIFY2(modal->came, "no dialog or box opened");
    } else {
        QWidget* opened = nullptr;
        // The active window is read again at each try, so `opened` ends up as the window that
        // matched the name.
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
    fixture_.key(Qt::Key_Right);
    QVERIFY2(w.boardGrid()->cursorShown(), "an arrow key after the window closed drew no ring");
    // One step right is one cell more only while the cursor is not in the last column. Here it is
    // still on cell 0, as none of the keys before moved it.
    QCOMPARE(w.boardGrid()->cursor(), cursor + 1);
}

void KeyboardTest::settingsByKeysChooseAndTellTheTarget()
{
    Form1& w = *window_;
    // Starts on 4x4 with pattern 2, shown to the user as Pattern3, since patterns count from 0 in
    // the state and from 1 in the dialog.
    fixture_.layOut(4, 2);
    // What a reader hears of each option the keys reach: its name and its description.
    QStringList heard;
    QString focusedFirst, focusedInPatterns, sizeName, groups;
    modals_.onNextModal("the settings dialog", [&](QWidget* dialog) {
        auto* form = static_cast<Form3*>(dialog);
        QVERIFY(QTest::qWaitForWindowActive(form));
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->window() == form);
        // Sends the key to whatever has the focus now, lets the change settle, then records what
        // the newly focused control tells. One entry is added per press, so the positions in
        // `heard` follow the order of the presses.
        const auto press = [&](int k) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k));
            QApplication::processEvents();
            QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
            heard << focused->text(QAccessible::Name) + " " + focused->text(QAccessible::Description);
        };
        // The keys start on the chosen size; Down chooses the next, as in any radio group.
        focusedFirst = QApplication::focusWidget()->objectName() + QApplication::focusWidget()->property("index").toString();
        press(Qt::Key_Down);
        sizeName = QAccessible::queryAccessibleInterface(QApplication::focusWidget())->text(QAccessible::Name);
        // The first Tab leaves the sizes for OK and the second enters the patterns, at the one
        // already chosen.
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        focusedInPatterns = QApplication::focusWidget()->objectName() + QApplication::focusWidget()->property("index").toString();
        press(Qt::Key_Up);
        groups = QAccessible::queryAccessibleInterface(form->Frame1)->text(QAccessible::Name) + " / "
            + QAccessible::queryAccessibleInterface(form->Frame2)->text(QAccessible::Name);
        // OK ends the dialog, which lets the call that opened it return; the results are compared
        // only after that.
        form->Command1->click();
    });
    w.SetA->trigger();
    // The object name followed by the index: Option1 with index 1, which is 4x4, as the sizes
    // begin at 3.
    QCOMPARE(focusedFirst, QString("Option11"));
    QCOMPARE(sizeName, QString("5 X 5"));
    QCOMPARE(focusedInPatterns, QString("Option22"));
    QCOMPARE(state().SizeX, int16_t(5));
    QCOMPARE(state().Pattern, int16_t(1));
    QCOMPARE(groups, QString("Size 盤の大きさ / Pattern 完成図"));
    // Each option reached tells the target it gives with itself: where its diagonal pieces
    // stand, and for a size the pattern it is the target of.
    const auto diagonalOf = [](int pattern, int size) {
        // Builds the wording expected for the diagonal cells, rows and columns counted from 1. On
        // 5x5, cell 7 is 7 / 5 + 1 = 2 and 7 % 5 + 1 = 3, so 2行3列.
        QStringList cells;
        for (int i = 0; i < size * size; ++i)
            if (TargetPatterns::targetValue(pattern, size, i) == CellDiag)
                cells << QString("%1行%2列").arg(i / size + 1).arg(i % size + 1);
        return cells.join(' ');
    };
    QCOMPARE(heard.size(), 4);
    // The first entry is the size just chosen, told with the pattern still at index 2. Entry 1 is
    // the stop on OK and is only counted. The later entries use size 5 too, because the size was
    // changed before the patterns were reached.
    QVERIFY2(heard[0].startsWith("5 X 5 Pattern3 コマ ") && heard[0].contains(diagonalOf(2, 5)), qPrintable(heard[0]));
    QVERIFY2(heard[2].startsWith("Pattern3 コマ ") && heard[2].contains(diagonalOf(2, 5)), qPrintable(heard[2]));
    QVERIFY2(heard[3].startsWith("Pattern2 コマ ") && heard[3].contains(diagonalOf(1, 5)), qPrintable(heard[3]));
}

void KeyboardTest::digitsChooseTheOptionOfTheirNumber_data()
{
    QTest::addColumn<QList<int>>("pressed");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<QString>("focused");
    // Shift+Tab goes back from the sizes to the patterns, so a bare digit after it is read as a
    // pattern.
    const int back = int(Qt::ShiftModifier) | Qt::Key_Tab, keypad = Qt::KeypadModifier;
    // The dialog opens at 4x4 Pattern2, the keys on the size.
    QTest::newRow("5 among the sizes") << QList<int>{Qt::Key_5} << 5 << 1 << "Option12";
    // A size's option index is the size less 3, so 3x3 is Option10 and 5x5 is Option12.
    QTest::newRow("3 from the keypad") << QList<int>{keypad | Qt::Key_3} << 3 << 1 << "Option10";
    // The digit is one more than the index: 3 gives pattern 2 and leaves the keys on Option22. The
    // size stays at 4 throughout.
    for (int pattern = 1; pattern <= TargetPatterns::Count; ++pattern)
        QTest::addRow("%d among the patterns", pattern) << QList<int>{back, Qt::Key_0 + pattern} << 4 << pattern - 1
                                                         << QString("Option2%1").arg(pattern - 1);
    // A digit with no option leaves both the choice and the focus where they were.
    QTest::newRow("1 is no size") << QList<int>{Qt::Key_1} << 4 << 1 << "Option11";
    QTest::newRow("6 is no pattern") << QList<int>{back, Qt::Key_6} << 4 << 1 << "Option21";
    QTest::newRow("on OK a digit chooses nothing") << QList<int>{Qt::Key_Tab, Qt::Key_3} << 4 << 1 << "Command1";
    // With Ctrl a digit chooses the pattern wherever the keys are.
    const int ctrl = Qt::ControlModifier;
    // The focus moves with the choice, from the sizes to the chosen pattern.
    QTest::newRow("Ctrl+4 among the sizes") << QList<int>{ctrl | Qt::Key_4} << 4 << 3 << "Option23";
    QTest::newRow("Ctrl+5 on OK") << QList<int>{Qt::Key_Tab, ctrl | Qt::Key_5} << 4 << 4 << "Option24";
    // The two choices are independent: the plain 3 sets the size, and Ctrl+1 sets the pattern
    // without undoing it.
    QTest::newRow("a size, then Ctrl+1") << QList<int>{Qt::Key_3, ctrl | Qt::Key_1} << 3 << 0 << "Option20";
    QTest::newRow("Ctrl+6 is no pattern") << QList<int>{ctrl | Qt::Key_6} << 4 << 1 << "Option11";
}

void KeyboardTest::digitsChooseTheOptionOfTheirNumber()
{
    QFETCH(QList<int>, pressed);
    QFETCH(int, size);
    QFETCH(int, pattern);
    QFETCH(QString, focused);
    // Gives the starting point the rows assume: size 4, pattern 1.
    fixture_.layOut(4, 1);
    QString focusedAtEnd;
    modals_.onNextModal("the settings dialog", [&](QWidget* dialog) {
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        for (int k : pressed)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k & ~Qt::KeyboardModifierMask),
                            Qt::KeyboardModifiers(k & Qt::KeyboardModifierMask));
        QWidget* at = QApplication::focusWidget();
        // Options carry an index property and OK does not, so OK is reported by its name alone.
        focusedAtEnd = at->objectName() + (at->property("index").isValid() ? at->property("index").toString() : "");
        // Accepts the dialog even in the rows where no digit took effect, so the state checked
        // below is what OK applied.
        static_cast<Form3*>(dialog)->Command1->click();
    });
    window_->SetA->trigger();
    QCOMPARE(focusedAtEnd, focused);
    QCOMPARE(state().SizeX, int16_t(size));
    QCOMPARE(state().Pattern, int16_t(pattern));
    QCOMPARE(WindowProbe::viewsProblem(*window_), QString());
}

void KeyboardTest::theStripHasAKeyOfItsOwn()
{
    Form1& w = *window_;
    // A deal first, so that the strip has numbers to tell.
    w.Start->trigger();
    w.Info->trigger();
    Form2* about = w.aboutBox();
    QVERIFY(QTest::qWaitForWindowActive(about));
    HistoryStrip* strip = about->Picture2;
    QStringList said;
    // Said from the main window, so a reader does not say the whole box again first.
    QCOMPARE(about->announcer()->window(), &w);
    connect(about->announcer(), &Announcer::said, about, [&](const QString& m) { said << m; });
    // The key goes to the focused control if there is one, else to the box itself, so the test
    // does not depend on where the focus rests in it.
    QTest::keyClick(about->focusWidget() ? about->focusWidget() : about, Qt::Key_H);
    QVERIFY(strip->isVisible());
    // The numbers with what they are.
    QTRY_COMPARE(said, QStringList{"記録（スタートでクリックされたマスの番号、左上が 0） " + strip->text().simplified()});
    // The same key hides the strip again and tells so, which makes a second message.
    QTest::keyClick(about->focusWidget() ? about->focusWidget() : about, Qt::Key_H);
    QVERIFY(!strip->isVisible());
    QTRY_COMPARE(said.size(), 2);
    QCOMPARE(said.last(), QString("記録を隠しました"));
}

// Before any deal the record is empty: told as empty when shown, and hidden again.
void KeyboardTest::anEmptyStripIsToldAsEmpty()
{
    Form1& w = *window_;
    w.Info->trigger();
    Form2* about = w.aboutBox();
    QVERIFY(QTest::qWaitForWindowActive(about));
    QStringList said;
    connect(about->announcer(), &Announcer::said, about, [&](const QString& m) { said << m; });
    for (int press = 1; press <= 2; ++press) {
        QTest::keyClick(about->focusWidget() ? about->focusWidget() : about, Qt::Key_H);
        // Waits for this press's message before sending the next key, so the two are told one
        // after the other in a known order.
        QTRY_COMPARE(said.size(), press);
    }
    QCOMPARE(said, (QStringList{"記録 なし", "記録を隠しました"}));
}

// Supplies main for this test program. The generated moc file is included after it because a class
// with Q_OBJECT defined in a source file needs its meta-object code compiled in the same place.
QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
