/*
 * Plays the game's rules with no window: a test lays a board in the shared state, runs a GameCore
 * against a recording display and a random source it can script, then compares the state with what
 * the display was told. The state is one object reached through state(), so it is reset before
 * every test and data row, and startBoard resets it again for tests that loop. Board positions are
 * cell numbers counted row by row from 0, and Checkpattern answers 0 for a board on its target and
 * -1 for one that differs. Deals hand control back to the test through the display's pump hook,
 * which is how the tests interrupt them.
 */
#include "RecordedGame.h"
#include "ScriptedRandom.h"
#include "StateCells.h"
#include "TableCheck.h"
#include "core/GameCore.h"
#include "core/GameState.h"
#include "core/TargetPatterns.h"

#include <QtTest>
#include <algorithm>
#include <functional>
#include <set>

using Cells = std::vector<int>;
// Lets a test table carry the type as a column: addColumn, the row's << and QFETCH find it through
// its meta type.
Q_DECLARE_METATYPE(Cells)
using Takeover = std::function<void(GameCore&)>;
Q_DECLARE_METATYPE(Takeover)

namespace {
// The board starts equal to its target, so a test sets how far a game is from its end by altering
// cells afterwards. It writes the state directly, without a GameCore, so no display hears of it.
void startBoard(int size, int pattern, int16_t mode)
{
    resetState();
    GameState& g = state();
    g.setSize(size);
    g.Pattern = static_cast<int16_t>(pattern);
    g.Mode = mode;
    for (int i = 0; i < size * size; ++i)
        g.Board[i] = TargetPatterns::targetValue(pattern, size, i);
}

// The strip items of one pass, read back as cell numbers.
Cells numbersOn(const std::vector<std::string>& items)
{
    // An item such as " 12 " reads as 12: stoi skips the leading space and stops at the trailing
    // one. An item without digits would throw and end the test.
    Cells cells;
    for (const std::string& item : items)
        cells.push_back(std::stoi(item));
    return cells;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// table for the slot named before the suffix, which then runs once for each row.
class CoreTest : public QObject {
    Q_OBJECT

private slots:
    // The tables the tests read, held before any test reads them.
    void initTestCase();
    // Runs before each data row as well as each test, so a row cannot inherit the board or count
    // the one before it left.
    void init() { resetState(); }

    void eachEventIsReportedWithItsCells();
    void movesFlipTheirNeighboursInOrder_data();
    void movesFlipTheirNeighboursInOrder();
    void idleModeChangesNothing();
    void autoModeNeverTestsForCompletion();
    void completionMessage_data();
    void completionMessage();
    void flipLeavesAnIllegalValueAlone();
    void twoPlusMovesOnOneCellRestoreTheBoard();
    void counterStopsAtItsTop();
    void targetsAreLaidAndRecognised_data();
    void targetsAreLaidAndRecognised();
    void invalidPatternLaysNothing();
    void dealProperties_data();
    void dealProperties();
    void replayRebuildsTheDealtBoard();
    void passEndingOnTheTargetIsFollowedByAnother();
    void dealStopsWhenTheProgramEnds();
    void dealStopsWhenTheGameIsTakenOver_data();
    void dealStopsWhenTheGameIsTakenOver();
    void clickDuringDealCountsButIsNotRecorded();
    void forgettingTheDealWithdrawsReplay();
    void giveUp_data();
    void giveUp();
};

// A failure here keeps the tests below from running at all, so a faulty table is told once, with
// its own text, instead of as a string of puzzling mismatches.
void CoreTest::initTestCase()
{
    const QString tables = TableCheck::problems();
    QVERIFY2(tables.isEmpty(), qPrintable(tables));
}

// The lists fix the order as well as the cells: left, right, up, down for a plus move, and upper
// left, upper right, lower left, lower right for a diagonal one. Neighbours off the board are
// skipped, and the cell played is not turned. On 4x4, cell 7 is row 1, column 3, so a plus move
// turns 6, 3 and 11 but not 8, which is next in number yet lies in the following row.
void CoreTest::movesFlipTheirNeighboursInOrder_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("cell");
    QTest::addColumn<Cells>("flipped");

    QTest::newRow("3x3 plus corner 0") << 3 << true << 0 << Cells{1, 3};
    QTest::newRow("3x3 diag corner 0") << 3 << false << 0 << Cells{4};
    QTest::newRow("3x3 plus edge 1") << 3 << true << 1 << Cells{0, 2, 4};
    QTest::newRow("3x3 diag edge 1") << 3 << false << 1 << Cells{3, 5};
    QTest::newRow("3x3 plus inner 4") << 3 << true << 4 << Cells{3, 5, 1, 7};
    QTest::newRow("3x3 diag inner 4") << 3 << false << 4 << Cells{0, 2, 6, 8};
    QTest::newRow("3x3 plus corner 8") << 3 << true << 8 << Cells{7, 5};
    QTest::newRow("3x3 diag corner 8") << 3 << false << 8 << Cells{4};
    QTest::newRow("4x4 plus corner 0") << 4 << true << 0 << Cells{1, 4};
    QTest::newRow("4x4 diag corner 3") << 4 << false << 3 << Cells{6};
    QTest::newRow("4x4 plus edge 7") << 4 << true << 7 << Cells{6, 3, 11};
    QTest::newRow("4x4 diag edge 7") << 4 << false << 7 << Cells{2, 10};
    QTest::newRow("4x4 plus inner 5") << 4 << true << 5 << Cells{4, 6, 1, 9};
    QTest::newRow("4x4 diag inner 10") << 4 << false << 10 << Cells{5, 7, 13, 15};
    QTest::newRow("4x4 plus edge 13") << 4 << true << 13 << Cells{12, 14, 9};
    QTest::newRow("4x4 diag edge 13") << 4 << false << 13 << Cells{8, 10};
    QTest::newRow("5x5 plus corner 24") << 5 << true << 24 << Cells{23, 19};
    QTest::newRow("5x5 diag corner 20") << 5 << false << 20 << Cells{16};
    QTest::newRow("5x5 plus edge 2") << 5 << true << 2 << Cells{1, 3, 7};
    QTest::newRow("5x5 diag edge 14") << 5 << false << 14 << Cells{8, 18};
    QTest::newRow("5x5 plus inner 12") << 5 << true << 12 << Cells{11, 13, 7, 17};
    QTest::newRow("5x5 diag inner 12") << 5 << false << 12 << Cells{6, 8, 16, 18};
}

// What the listener is told: a move names the cells it turned, in the order it turned them;
// the other events name none.
void CoreTest::eachEventIsReportedWithItsCells()
{
    using Report = GameDisplay::Report;
    using Told = std::vector<std::pair<Report, std::vector<int>>>;
    // Idle, so that the first move below is refused and told as NotInPlay, naming no cell.
    startBoard(3, 0, ModeIdle);
    RecordedGame recorded;
    auto& [display, random, game] = recorded;
    display.answer = GameDisplay::AnswerYes;
    game.plusMove(4);
    QCOMPARE(display.reports, (Told{{Report::NotInPlay, {}}}));
    game.deal();
    QCOMPARE(display.reports.back(), (std::pair<Report, std::vector<int>>{Report::Dealt, {}}));
    // The end of the deal is told first, then the news with what the view shows of it.
    QCOMPARE(display.dealsEnded, 1);
    QCOMPARE(display.news.back().count, 0);
    QCOMPARE(display.news.back().differing, differingCells());
    display.reports.clear();
    // A corner cell and the centre of the 3x3 board, on a board far from the target (every
    // cell the other piece than the target's), so neither move can complete the game.
    for (int cell = 0; cell < 9; ++cell)
        state().Board[cell] = TargetPatterns::targetValue(state().Pattern, 3, cell) == CellPlus ? CellDiag : CellPlus;
    // The target of pattern 0 is plus throughout, so the board is now all diagonal. Cell 0
    // therefore plays a diagonal move and turns cell 4 to plus; cell 4 then plays a plus move and
    // turns 3, 5, 1 and 7. The piece has to be read afresh in each round, before the move, because
    // the first round changes the second one's.
    for (int cell : {0, 4}) {
        const bool plus = state().Board[cell] == CellPlus;
        const std::vector<int> turned = plus ? (cell == 0 ? std::vector<int>{1, 3} : std::vector<int>{3, 5, 1, 7})
                                             : (cell == 0 ? std::vector<int>{4} : std::vector<int>{0, 2, 6, 8});
        game.moveMatchingPiece(cell);
        QCOMPARE(state().Mode, ModePlay);
        QCOMPARE(display.reports.back(), (std::pair<Report, std::vector<int>>{Report::Moved, turned}));
        QCOMPARE(display.news.back().count, int(state().Count));
        QCOMPARE(display.news.back().differing, differingCells());
    }
    // The answer set at the top is yes, so the question is passed and the giving up itself is the
    // last report.
    game.giveUp();
    QCOMPARE(display.reports.back(), (std::pair<Report, std::vector<int>>{Report::GaveUp, {}}));
}

// Checks a move three ways: the cells painted, in order; every cell of the board, so that a stray
// flip shows too; and the count, in the state and as displayed.
void CoreTest::movesFlipTheirNeighboursInOrder()
{
    QFETCH(int, size);
    QFETCH(bool, plus);
    QFETCH(int, cell);
    QFETCH(Cells, flipped);

    // Pattern index 2 mixes both pieces, so flips in both directions come up. ModeAuto lets moves
    // through without a test for completion.
    startBoard(size, 2, ModeAuto);
    const std::vector<int16_t> before = StateCells::board(size);
    RecordedGame recorded;
    auto& [display, random, game] = recorded;

    plus ? game.plusMove(cell) : game.diagMove(cell);

    QCOMPARE(display.boardCells, flipped);
    for (int i = 0; i < size * size; ++i) {
        const bool shouldFlip = std::find(flipped.begin(), flipped.end(), i) != flipped.end();
        // The two pieces' values add up to 3, so 3 minus one gives the other.
        const int16_t expected = shouldFlip ? int16_t(3 - before[i]) : before[i];
        QCOMPARE(state().Board[i], expected);
    }
    QCOMPARE(state().Count, int16_t(1));
    QCOMPARE(display.counter, std::string(" 1 "));
}

void CoreTest::idleModeChangesNothing()
{
    startBoard(3, 2, ModeIdle);
    RecordedGame recorded;
    auto& [display, random, game] = recorded;
    // A text the game would not write by itself here, with the count at 0: a refused move that
    // still redrew the counter would show.
    display.counter = " 4 ";
    const std::vector<int16_t> before = StateCells::board(3);

    game.plusMove(1);
    game.diagMove(4);
    game.moveMatchingPiece(0);

    QCOMPARE(StateCells::board(3), before);
    QCOMPARE(state().Count, int16_t(0));
    QCOMPARE(display.counter, std::string(" 4 "));
    QVERIFY(display.boardCells.empty());
}

void CoreTest::autoModeNeverTestsForCompletion()
{
    startBoard(3, 0, ModeAuto);
    // These are the two cells a plus move on 0 turns, so that one move puts the board on its
    // target.
    state().Board[1] = state().Board[3] = CellDiag;
    RecordedGame recorded;
    auto& [display, random, game] = recorded;

    game.plusMove(0); // reaches the target

    // Confirms that the target really was reached; without this the missing box would prove
    // nothing.
    QCOMPARE(Checkpattern(), int16_t(0));
    QVERIFY(display.boxes.empty());
    QCOMPARE(state().Mode, ModeAuto);
}

// The move that completes the game is counted before the message is made, so countBefore is one
// less than the number in the text: 2 gives " 3". The number has a space before it only, unlike
// the counter's " 3 ". The words before the number differ with the kind of the finishing move.
void CoreTest::completionMessage_data()
{
    QTest::addColumn<bool>("plus");
    QTest::addColumn<int>("countBefore");
    QTest::addColumn<QByteArray>("text");

    // おめでどう, U+3000, 完成です！！, CR LF, then the count words.
    const QByteArray headline = "\xe3\x81\x8a\xe3\x82\x81\xe3\x81\xa7\xe3\x81\xa9\xe3\x81\x86\xe3\x80\x80"
                                "\xe5\xae\x8c\xe6\x88\x90\xe3\x81\xa7\xe3\x81\x99\xef\xbc\x81\xef\xbc\x81\r\n";
    const QByteArray plusWords = "\xe5\x8f\x8d\xe8\xbb\xa2\xe5\x9b\x9e\xe6\x95\xb0\xe3\x81\xaf"; // 反転回数は
    const QByteArray diagWords = "\xe5\x9b\x9e\xe6\x95\xb0\xe3\x81\xaf";                         // 回数は
    const QByteArray tail = "\xe5\x9b\x9e\xe3\x81\xa7\xe3\x81\x99\xe3\x80\x82";                 // 回です。
    QTest::newRow("plus, 3 moves") << true << 2 << headline + plusWords + " 3" + tail;
    QTest::newRow("diagonal, 3 moves") << false << 2 << headline + diagWords + " 3" + tail;
    QTest::newRow("plus, 12 moves") << true << 11 << headline + plusWords + " 12" + tail;
}

void CoreTest::completionMessage()
{
    QFETCH(bool, plus);
    QFETCH(int, countBefore);
    QFETCH(QByteArray, text);

    startBoard(3, 0, ModePlay);
    if (plus)
        state().Board[1] = state().Board[3] = CellDiag; // plus move on 0 undoes it
    else
        state().Board[4] = CellDiag; // diagonal move on 0 undoes it
    state().Count = static_cast<int16_t>(countBefore);
    RecordedGame recorded;
    auto& [display, random, game] = recorded;
    // The buttons are put as they stand during a game, so the switch of two of them at completion
    // can be seen, and the replay button can be seen to stay on.
    display.replayEnabled = true;
    display.giveUpEnabled = true;
    display.settingsEnabled = false;

    plus ? game.plusMove(0) : game.diagMove(0);

    QCOMPARE(display.boxes.size(), size_t(1));
    QCOMPARE(QByteArray::fromStdString(display.boxes[0].text), text);
    QCOMPARE(display.boxes[0].title, std::string("Tumblet"));
    QCOMPARE(display.boxes[0].style, 0);
    QCOMPARE(state().Mode, ModeIdle);
    QVERIFY(display.settingsEnabled);
    QVERIFY(!display.giveUpEnabled);
    QVERIFY(display.replayEnabled);
}

void CoreTest::flipLeavesAnIllegalValueAlone()
{
    startBoard(3, 0, ModePlay);
    // Neither piece has this value. Flipped by subtraction from 3 it would become -4; it has to
    // stay 7 while the move goes on to cell 3.
    state().Board[1] = 7;
    // Cell 8 is out of reach of a plus move on 0 and stays off the target, so the move cannot
    // complete the game and the last report is the move's own.
    state().Board[8] = CellDiag;
    RecordedGame recorded;
    auto& [display, random, game] = recorded;

    game.plusMove(0);

    QCOMPARE(state().Board[1], int16_t(7));
    QCOMPARE(state().Board[3], CellDiag);
    QCOMPARE(display.boardCells, Cells{3});
    // The cell left alone is not told as turned.
    QCOMPARE(display.reports.back(), (std::pair<GameDisplay::Report, std::vector<int>>{GameDisplay::Report::Moved, {3}}));
}

void CoreTest::twoPlusMovesOnOneCellRestoreTheBoard()
{
    startBoard(4, 3, ModePlay);
    // Keeps the board off its target. Cell 6 turns 5, 7, 2 and 10, so cell 0 is untouched; without
    // this difference the second move would restore the target and end the game.
    state().Board[0] = CellDiag;
    const std::vector<int16_t> before = StateCells::board(4);
    RecordedGame recorded;
    auto& [display, random, game] = recorded;

    game.plusMove(6);
    game.plusMove(6);

    QCOMPARE(StateCells::board(4), before);
    // Undoing a move is a move as well: the count goes up, not back.
    QCOMPARE(state().Count, int16_t(2));
}

void CoreTest::counterStopsAtItsTop()
{
    startBoard(3, 0, ModeAuto);
    // The largest value a 16-bit count holds; one more would not fit, so the move is played but
    // the count and its text stay.
    state().Count = 32767;
    RecordedGame recorded;
    auto& [display, random, game] = recorded;

    game.plusMove(4);

    QCOMPARE(state().Count, int16_t(32767));
    QCOMPARE(display.counter, std::string(" 32767 "));
}

// Only the diagonal cells are listed; those left out are plus. The names count patterns from 1,
// the column from 0.
void CoreTest::targetsAreLaidAndRecognised_data()
{
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("size");
    QTest::addColumn<Cells>("diagonals");

    QTest::newRow("Pattern1 3x3") << 0 << 3 << Cells{};
    QTest::newRow("Pattern1 4x4") << 0 << 4 << Cells{};
    QTest::newRow("Pattern1 5x5") << 0 << 5 << Cells{};
    QTest::newRow("Pattern2 3x3") << 1 << 3 << Cells{4};
    QTest::newRow("Pattern2 4x4") << 1 << 4 << Cells{5, 6, 9, 10};
    QTest::newRow("Pattern2 5x5") << 1 << 5 << Cells{6, 7, 8, 11, 12, 13, 16, 17, 18};
    QTest::newRow("Pattern3 3x3") << 2 << 3 << Cells{0, 2, 4, 6, 8};
    QTest::newRow("Pattern3 4x4") << 2 << 4 << Cells{0, 3, 5, 6, 9, 10, 12, 15};
    QTest::newRow("Pattern3 5x5") << 2 << 5 << Cells{0, 4, 6, 8, 12, 16, 18, 20, 24};
    QTest::newRow("Pattern4 3x3") << 3 << 3 << Cells{1, 3, 4, 5, 7};
    QTest::newRow("Pattern4 4x4") << 3 << 4 << Cells{1, 2, 4, 7, 8, 11, 13, 14};
    QTest::newRow("Pattern4 5x5") << 3 << 5 << Cells{2, 6, 7, 8, 10, 11, 13, 14, 16, 17, 18, 22};
    // Pattern5 is the one that differs from its mirror image, so it shows a board laid with its
    // columns reversed: on 3x3, cell 2 is diagonal while its mirror, cell 0, is plus.
    QTest::newRow("Pattern5 3x3") << 4 << 3 << Cells{2, 3, 5, 6};
    QTest::newRow("Pattern5 4x4") << 4 << 4 << Cells{2, 4, 11, 13};
    QTest::newRow("Pattern5 5x5") << 4 << 5 << Cells{3, 5, 6, 8, 16, 18, 19, 21};
}

void CoreTest::targetsAreLaidAndRecognised()
{
    QFETCH(int, pattern);
    QFETCH(int, size);
    QFETCH(Cells, diagonals);

    // Not startBoard, which would lay the target itself and hide whether Setpattern does.
    resetState();
    state().setSize(size);
    state().Pattern = static_cast<int16_t>(pattern);
    RecordedGame recorded;
    auto& [display, random, game] = recorded;

    game.Setpattern();

    Cells cellsInOrder(size * size);
    std::vector<int16_t> values(size * size);
    for (int i = 0; i < size * size; ++i) {
        cellsInOrder[i] = i;
        const bool diagonal = std::find(diagonals.begin(), diagonals.end(), i) != diagonals.end();
        values[i] = diagonal ? CellDiag : CellPlus;
    }
    // The board, the painted board and the painted target must agree, and both pictures are
    // painted from cell 0 to the last.
    QCOMPARE(StateCells::board(size), values);
    QCOMPARE(display.boardValues, values);
    QCOMPARE(display.targetValues, values);
    QCOMPARE(display.boardCells, cellsInOrder);
    QCOMPARE(display.targetCells, cellsInOrder);
    QCOMPARE(Checkpattern(), int16_t(0));

    // Any single difference is seen, the last cell included.
    for (int cell : {0, size * size / 2, size * size - 1}) {
        state().Board[cell] = static_cast<int16_t>(3 - state().Board[cell]);
        QCOMPARE(Checkpattern(), int16_t(-1));
        // Put back before the next round, so that each check sees exactly one differing cell.
        state().Board[cell] = static_cast<int16_t>(3 - state().Board[cell]);
    }
}

void CoreTest::invalidPatternLaysNothing()
{
    startBoard(3, 0, ModeIdle);
    // Indices run from 0, so the count is the first one past the last pattern.
    state().Pattern = TargetPatterns::Count;
    state().Board[4] = CellDiag;
    RecordedGame recorded;
    auto& [display, random, game] = recorded;

    game.Setpattern();

    QVERIFY(display.boardCells.empty());
    QCOMPARE(state().Board[4], CellDiag);
    // With no such pattern there is nothing to compare: 0 comes back although cell 4 was changed,
    // so here it does not mean a finished board.
    QCOMPARE(Checkpattern(), int16_t(0));
}

void CoreTest::dealProperties_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pattern");
    QTest::newRow("3x3 Pattern1") << 3 << 0;
    QTest::newRow("4x4 Pattern3") << 4 << 2;
    QTest::newRow("5x5 Pattern5") << 5 << 4;
}

// Holds for many seeds what must be true of any finished deal, whatever numbers were drawn.
void CoreTest::dealProperties()
{
    QFETCH(int, size);
    QFETCH(int, pattern);

    for (uint32_t seed = 1; seed <= 300; ++seed) {
        // Laid again for each seed: init() runs once for the row, not for each round of this loop.
        startBoard(size, pattern, ModeIdle);
        // A leftover count, so that its return to 0 below is seen.
        state().Count = 9;
        RecordedGame recorded(seed);
        auto& [display, random, game] = recorded;

        game.deal();

        QCOMPARE(random.reseeds, 1);
        QCOMPARE(display.stripClears, 1);
        const Cells printed = numbersOn(display.stripItems);
        // A pass draws twice the side, 6 numbers on 3x3, 8 on 4x4 and 10 on 5x5. The strip may
        // hold several passes, hence a multiple and not one fixed length.
        QVERIFY(printed.size() % (2 * size) == 0);
        QVERIFY(!printed.empty());
        for (size_t i = 0; i < printed.size(); ++i) {
            QVERIFY(printed[i] >= 0 && printed[i] < size * size);
            // The comparison runs across the border between passes too: a pass may not begin with
            // the cell the one before it ended on.
            if (i > 0)
                QVERIFY2(printed[i] != printed[i - 1], "the same cell twice in a row");
            QCOMPARE(display.stripItems[i], " " + std::to_string(printed[i]) + " ");
        }
        // Only the pass that ended the deal is kept for a replay, not the earlier ones on the
        // strip.
        const Cells lastPass(printed.end() - 2 * size, printed.end());
        QCOMPARE(StateCells::lastPass(size), lastPass);
        QCOMPARE(Checkpattern(), int16_t(-1));
        QCOMPARE(state().Count, int16_t(0));
        QCOMPARE(display.counter, std::string(" 0 "));
        QCOMPARE(state().Mode, ModePlay);
        QVERIFY(display.replayEnabled);
        QVERIFY(display.giveUpEnabled);
        QVERIFY(!display.settingsEnabled);
        // Events get their turn before each pass and each draw.
        QVERIFY(display.pumps >= int(printed.size()) + int(printed.size()) / (2 * size));
    }
}

// The last pass alone is enough to rebuild the board, because any pass before it ended on the
// target, which is where a replay starts.
void CoreTest::replayRebuildsTheDealtBoard()
{
    for (int size = MinSize; size <= MaxSize; ++size) {
        startBoard(size, 3, ModeIdle);
        RecordedGame recorded(uint32_t(40 + size));
        auto& [display, random, game] = recorded;
        game.deal();
        const std::vector<int16_t> dealt = StateCells::board(size);
        const Cells hist = StateCells::lastPass(size);

        // Spoils the board and the count, so the replay has something to restore. Cell size + 1 is
        // row 1, column 1, which has its four diagonal neighbours on every size.
        game.plusMove(0);
        game.diagMove(size + 1);
        const int drawsBefore = random.draws;
        const int pumpsBefore = display.pumps;
        game.replay();

        QCOMPARE(StateCells::board(size), dealt);
        QCOMPARE(StateCells::lastPass(size), hist);
        QCOMPARE(numbersOn(display.stripItems), hist);
        // The replay takes the recorded numbers: it draws none and does not reseed, the 1 below
        // being the deal's own. It also gives events no turn, so nothing can cut in on it.
        QCOMPARE(random.draws, drawsBefore);
        QCOMPARE(random.reseeds, 1);
        QCOMPARE(display.pumps, pumpsBefore);
        QCOMPARE(state().Count, int16_t(0));
        QCOMPARE(state().Mode, ModePlay);
        QVERIFY(display.replayEnabled);
    }
}

void CoreTest::passEndingOnTheTargetIsFollowedByAnother()
{
    startBoard(3, 0, ModeIdle);
    RecordedGame recorded;
    auto& [display, random, game] = recorded;
    // Corner moves on a plain board toggle edge cells only: 0 8 2 0 8 2 ends on the target.
    // The next pass starts with 2 again, which must be drawn anew, as 4.
    const Cells firstPass{0, 8, 2, 0, 8, 2};
    // Cell 0 turns 1 and 3, cell 8 turns 7 and 5, cell 2 turns 1 and 5. The first pass plays the
    // three twice, so every flip is undone.
    const Cells secondPass{4, 1, 3, 0, 5, 7};
    std::vector<double> script;
    for (int c : firstPass)
        script.push_back(ScriptedRandom::fractionFor(c, 9));
    // The draw to be refused: it uses up a number of the script but must not reach the strip.
    script.push_back(ScriptedRandom::fractionFor(2, 9));
    for (int c : secondPass)
        script.push_back(ScriptedRandom::fractionFor(c, 9));
    random.script(script);

    game.deal();

    QVERIFY(random.scriptUsedUp());
    Cells both = firstPass;
    both.insert(both.end(), secondPass.begin(), secondPass.end());
    QCOMPARE(numbersOn(display.stripItems), both);
    QCOMPARE(display.stripClears, 1);
    QCOMPARE(StateCells::lastPass(3), secondPass);
    QCOMPARE(Checkpattern(), int16_t(-1));
    // 6 for the first pass, 1 refused and 6 for the second.
    QCOMPARE(random.draws, 13);
}

void CoreTest::dealStopsWhenTheProgramEnds()
{
    startBoard(4, 1, ModeIdle);
    RecordedGame recorded(7);
    auto& [display, random, game] = recorded;
    // The hook's answer says whether the program goes on; it turns false at the fourth pump.
    display.duringPump = [&display] { return display.pumps < 4; };

    game.deal();

    // Pumps 1 (pass), 2 and 3 (draws) ran; the program ended in the fourth.
    QCOMPARE(display.stripItems.size(), size_t(2));
    // The deal returns where it stood. The steps that close a full deal, ModePlay and the switched
    // buttons, are not reached.
    QCOMPARE(state().Mode, ModeAuto);
    QVERIFY(display.settingsEnabled);
    QVERIFY(!display.giveUpEnabled);
}

void CoreTest::dealStopsWhenTheGameIsTakenOver_data()
{
    // What takes the game over at the deal's third pump, and the mode it leaves the game in.
    QTest::addColumn<Takeover>("takeover");
    QTest::addColumn<int>("modeAfter");
    QTest::addColumn<bool>("histIsTheNewDeal");
    // A row stores a value under its exact type, so the lambda is made a Takeover and the mode an
    // int to match the columns; a bare lambda would not fit.
    QTest::newRow("another deal") << Takeover([](GameCore& game) { game.deal(); }) << int(ModePlay) << true;
    QTest::newRow("replay") << Takeover([](GameCore& game) { game.replay(); }) << int(ModePlay) << true;
    QTest::newRow("give up") << Takeover([](GameCore& game) { game.giveUp(); }) << int(ModeIdle) << false;
    // The hardest case: the board grows from 9 to 25 cells under a deal drawing for 9. The size is
    // set first because Setpattern lays the board at the size it finds.
    QTest::newRow("settings re-laid the board") << Takeover([](GameCore& game) {
        state().setSize(5);
        game.Setpattern();
        state().Mode = ModeIdle;
    }) << int(ModeIdle) << false;
}

// The hook runs inside the outer deal, and a takeover that deals runs a whole inner deal there.
// When it returns, the outer deal has to notice that the game is no longer its own and leave
// strip, mode and record alone.
void CoreTest::dealStopsWhenTheGameIsTakenOver()
{
    QFETCH(Takeover, takeover);
    QFETCH(int, modeAfter);
    QFETCH(bool, histIsTheNewDeal);

    startBoard(3, 0, ModeIdle);
    RecordedGame recorded(3);
    auto& [display, random, game] = recorded;
    // Needed by the row that gives up, which asks first.
    display.answer = GameDisplay::AnswerYes;
    game.deal(); // something to replay
    display.clearStrip();
    display.giveUpEnabled = true;

    bool done = false;
    Cells innerStrip;
    display.duringPump = [&] {
        // The third pump comes before the second draw, so one number of the outer deal is already
        // printed. With `done` set first, the pumps of an inner deal pass straight through.
        if (display.pumps == 3 && !done) {
            done = true;
            takeover(game);
            // Taken before control goes back to the outer deal, so anything that deal still
            // printed would show as a difference.
            innerStrip = numbersOn(display.stripItems);
        }
        // Going on is always allowed, so if the deal stops it is for the takeover and not for the
        // program's end.
        return true;
    };
    // The first deal has pumped already; the hook counts from the start of the second.
    display.pumps = 0;
    game.deal();

    QVERIFY(done);
    // Nothing more was drawn or printed once the game was no longer this deal's.
    QCOMPARE(numbersOn(display.stripItems), innerStrip);
    QCOMPARE(state().Mode, int16_t(modeAfter));
    if (histIsTheNewDeal) {
        // A pass on 3x3 is 6 numbers, so the record must be the last 6 the takeover printed.
        QVERIFY(innerStrip.size() >= 6);
        QCOMPARE(StateCells::lastPass(3), Cells(innerStrip.end() - 6, innerStrip.end()));
    }
}

void CoreTest::clickDuringDealCountsButIsNotRecorded()
{
    startBoard(3, 0, ModeIdle);
    RecordedGame recorded(11);
    auto& [display, random, game] = recorded;
    int clicksDuringDeal = 0;
    display.duringPump = [&] {
        if (display.pumps == 3) {
            game.moveMatchingPiece(4);
            // Read inside the hook, because the deal sets the count back to 0 when it ends.
            clicksDuringDeal = state().Count;
        }
        return true;
    };

    game.deal();

    QCOMPARE(clicksDuringDeal, 2); // the deal's first move, then the click
    QCOMPARE(state().Count, int16_t(0));
    QCOMPARE(state().Mode, ModePlay);
    const Cells printed = numbersOn(display.stripItems);
    // The click changes the board in mid-deal but leaves no number: the record matches the strip,
    // which holds only drawn cells.
    QCOMPARE(StateCells::lastPass(3), Cells(printed.end() - 6, printed.end()));
}

void CoreTest::forgettingTheDealWithdrawsReplay()
{
    startBoard(5, 0, ModeIdle);
    RecordedGame recorded(5);
    auto& [display, random, game] = recorded;
    game.deal();

    game.forgetRecordedDeal();

    QVERIFY(!display.replayEnabled);
    // The whole array is checked, not just the 10 entries a 5x5 pass fills.
    QVERIFY(std::all_of(std::begin(state().Hist), std::end(state().Hist), [](int16_t h) { return h == 0; }));
}

void CoreTest::giveUp_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("gaveUp");
    QTest::newRow("yes") << int(GameDisplay::AnswerYes) << true;
    QTest::newRow("no") << int(GameDisplay::AnswerNo) << false;
}

void CoreTest::giveUp()
{
    QFETCH(int, answer);
    QFETCH(bool, gaveUp);

    startBoard(3, 0, ModeIdle);
    RecordedGame recorded(2);
    auto& [display, random, game] = recorded;
    game.deal();
    // One move after the deal, so the count of 1 and a board unlike the dealt one can be seen to
    // survive either answer.
    game.plusMove(4);
    const std::vector<int16_t> board = StateCells::board(3);
    display.answer = answer;
    // Leaves the question as the only box counted below.
    display.boxes.clear();

    game.giveUp();

    QCOMPARE(display.boxes.size(), size_t(1));
    QCOMPARE(display.boxes.back().text, std::string("ギブアップしますか？"));
    QCOMPARE(display.boxes.back().style, 52);
    // A no changes nothing; a yes ends the game and swaps the two buttons, but the board and count
    // stay on view and a replay is still offered.
    QCOMPARE(state().Mode, gaveUp ? ModeIdle : ModePlay);
    QCOMPARE(display.settingsEnabled, gaveUp);
    QCOMPARE(display.giveUpEnabled, !gaveUp);
    QVERIFY(display.replayEnabled);
    QCOMPARE(StateCells::board(3), board);
    QCOMPARE(display.counter, std::string(" 1 "));
}

// Makes a main without an application object, which will do as no test here opens a window. The
// moc file is included because the Q_OBJECT class is defined in this source and not in a header.
QTEST_APPLESS_MAIN(CoreTest)
#include "tst_core.moc"
