#include "RecordingDisplay.h"
#include "ScriptedRandom.h"
#include "SizeRows.h"
#include "TableCheck.h"
#include "core/GameCore.h"
#include "core/GameState.h"
#include "core/TargetPatterns.h"
#include "dealsearch/PlainSearch.h"
#include "solver/KernelChoice.h"
#include "solver/Solver.h"

#include <QtTest>
#include <atomic>
#include <cstring>
#include <deque>
#include <future>
#include <memory>
#include <random>
#include <thread>

namespace {
// Plays the game's own move (GameCore) on a packed board.
class GameMover {
public:
    explicit GameMover(int size) : size_(size), game_(display_, random_)
    {
        resetState();
        GameState& g = state();
        g.setSize(size);
        // Moves flip and count and never test for completion.
        g.Mode = ModeAuto;
    }

    PackedBoard after(PackedBoard board, int cell)
    {
        GameState& g = state();
        const int cells = size_ * size_;
        for (int i = 0; i < cells; ++i)
            g.Board[i] = int16_t(CellPlus + ((board >> i) & 1));
        g.Count = 0;
        game_.moveMatchingPiece(cell);
        return packBoard(g.Board, cells);
    }

private:
    int size_;
    RecordingDisplay display_;
    ScriptedRandom random_;
    GameCore game_;
};

// Distances from the target by a plain search over the game's own moves.
std::vector<int> distancesByTheGame(int size, int pattern)
{
    GameMover game(size);
    const int cells = size * size;
    std::vector<int> distance(size_t(1) << cells, Solver::Unreachable);
    const PackedBoard target = Solver::targetOf(size, pattern);
    distance[target] = 0;
    std::deque<PackedBoard> queue{target};
    while (!queue.empty()) {
        const PackedBoard board = queue.front();
        queue.pop_front();
        for (int cell = 0; cell < cells; ++cell) {
            const PackedBoard next = game.after(board, cell);
            if (distance[next] == Solver::Unreachable) {
                distance[next] = distance[board] + 1;
                queue.push_back(next);
            }
        }
    }
    return distance;
}

const uint32_t Seed = 20261220;
} // namespace

class SolverTest : public QObject {
    Q_OBJECT

private slots:
    // The tables the tests read, held before any test reads them.
    void initTestCase();
    void movesAreTheGamesOwn_data();
    void movesAreTheGamesOwn();
    void distancesAreThoseOfTheGamesMoves_data();
    void distancesAreThoseOfTheGamesMoves();
    void bestMovesLeadHomeInTheFewestMoves_data();
    void bestMovesLeadHomeInTheFewestMoves();
    void everyLargeBoardIsKeptAsAPlainSearchFindsIt_data();
    void everyLargeBoardIsKeptAsAPlainSearchFindsIt();
    void boardsOffTheGraphHaveNoAnswer();
    void aStoppedSearchEndsAtOnceAndAnswersNothing();
    void threadsFindTheSameTable_data();
    void threadsFindTheSameTable();
};

void SolverTest::initTestCase()
{
    const QString tables = TableCheck::problems();
    QVERIFY2(tables.isEmpty(), qPrintable(tables));
    // The suite runs with the loops the processor runs best, and again capped at AVX2 and at
    // the baseline's.
    const QByteArray cap = qgetenv("TUMBLET_VECTORS");
    if (cap == "baseline")
        QCOMPARE(KernelChoice::fastest().name, "baseline");
    if (cap == "avx2")
        QVERIFY2(std::strcmp(KernelChoice::fastest().name, "avx512") != 0, "capped at AVX2, the AVX-512 loops ran");
    qInfo("search loops: %s", KernelChoice::fastest().name);
}

void SolverTest::movesAreTheGamesOwn_data()
{
    addSizeRows();
}

void SolverTest::movesAreTheGamesOwn()
{
    QFETCH(int, size);
    const PackedMoves moves(size);
    GameMover game(size);
    std::mt19937 random(Seed);
    const PackedBoard all = (PackedBoard(1) << (size * size)) - 1;
    for (int round = 0; round < 400; ++round) {
        const PackedBoard board = random() & all;
        for (int cell = 0; cell < size * size; ++cell) {
            const PackedBoard expected = game.after(board, cell);
            if (moves.after(board, cell) != expected)
                QFAIL(qPrintable(QString("board %1 (seed %2), click on cell %3: the game gives %4, the solver %5")
                                     .arg(board, 0, 16).arg(Seed).arg(cell).arg(expected, 0, 16)
                                     .arg(moves.after(board, cell), 0, 16)));
        }
    }
}

void SolverTest::distancesAreThoseOfTheGamesMoves_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pattern");
    for (int size : {3, 4})
        for (int pattern = 0; pattern < TargetPatterns::Count; ++pattern)
            QTest::addRow("%dx%d Pattern%d", size, size, pattern + 1) << size << pattern;
}

void SolverTest::distancesAreThoseOfTheGamesMoves()
{
    QFETCH(int, size);
    QFETCH(int, pattern);
    const Solver solver(size, pattern);
    const std::vector<int> expected = distancesByTheGame(size, pattern);
    for (PackedBoard board = 0; board < expected.size(); ++board)
        if (solver.distance(board) != expected[board])
            QFAIL(qPrintable(QString("board %1: %2 moves by the game's own search, %3 by the solver")
                                 .arg(board, 0, 16).arg(expected[board]).arg(solver.distance(board))));
}

void SolverTest::bestMovesLeadHomeInTheFewestMoves_data()
{
    QTest::addColumn<int>("pattern");
    for (int pattern = 0; pattern < TargetPatterns::Count; ++pattern)
        QTest::addRow("5x5 Pattern%d", pattern + 1) << pattern;
}

// At 5×5 the whole table is too large to check against a plain search; each answer is checked
// to be locally sound instead: a neighbour is never more than one move nearer, and the best
// move is one move nearer. Together with the target at 0 that makes every distance exact.
void SolverTest::bestMovesLeadHomeInTheFewestMoves()
{
    QFETCH(int, pattern);
    const Solver solver(5, pattern);
    const PackedMoves& moves = solver.moves();
    QCOMPARE(solver.distance(solver.target()), 0);
    QCOMPARE(solver.bestMove(solver.target()), -1);
    GameMover game(5);
    std::mt19937 random(Seed + pattern);
    for (int round = 0; round < 300; ++round) {
        // A board reached from the target by random clicks, as a deal does.
        PackedBoard board = solver.target();
        for (int k = 0; k < 30; ++k)
            board = moves.after(board, int(random() % 25));
        const int d = solver.distance(board);
        QVERIFY2(d >= 0, qPrintable(QString("board %1 reached by clicks has no distance").arg(board, 0, 16)));
        for (int cell = 0; cell < 25; ++cell)
            QVERIFY(std::abs(solver.distance(moves.after(board, cell)) - d) <= 1);
        int steps = 0;
        for (PackedBoard b = board; b != solver.target(); ++steps) {
            const int cell = solver.bestMove(b);
            QVERIFY2(cell >= 0 && steps < d, qPrintable(QString("board %1 goes astray").arg(board, 0, 16)));
            b = game.after(b, cell);
            QCOMPARE(solver.distance(b), d - steps - 1);
        }
        QCOMPARE(steps, d);
    }
}

void SolverTest::everyLargeBoardIsKeptAsAPlainSearchFindsIt_data()
{
    QTest::addColumn<int>("pattern");
    // Pattern1 keeps both mirrors and the half turn, the pinwheel only the half turn.
    QTest::newRow("5x5 Pattern1") << 0;
    QTest::newRow("5x5 Pattern5") << 4;
}

// What the table keeps of each of the 2^25 boards, against a plain search board by board: the
// table is exact where every board's distance modulo 3 is (best moves and distances are read
// from nothing else), whichever blocks the search copied by symmetry.
void SolverTest::everyLargeBoardIsKeptAsAPlainSearchFindsIt()
{
    QFETCH(int, pattern);
    const Solver solver(5, pattern);
    const std::vector<uint8_t> plain = PlainSearch::distances(solver.moves(), solver.target());
    for (PackedBoard board = 0; board < plain.size(); ++board) {
        const int expected = plain[board] == PlainSearch::Unreachable ? Solver::Unreachable : plain[board] % 3;
        if (solver.distanceModuloThree(board) != expected)
            QFAIL(qPrintable(QString("board %1: %2 moves by a plain search, the table keeps %3 (modulo 3)")
                                 .arg(board, 0, 16).arg(plain[board]).arg(solver.distanceModuloThree(board))));
    }
}

void SolverTest::boardsOffTheGraphHaveNoAnswer()
{
    // At 3×3 only 128 of the 512 boards can be reached from a target.
    const Solver solver(3, 0);
    QCOMPARE(solver.reachable(), 128);
    const std::vector<int> expected = distancesByTheGame(3, 0);
    const auto off = PackedBoard(std::find(expected.begin(), expected.end(), Solver::Unreachable) - expected.begin());
    QCOMPARE(solver.distance(off), Solver::Unreachable);
    QCOMPARE(solver.bestMove(off), -1);
    // Numbers beyond the board are no board at all, however far beyond.
    for (const PackedBoard beyond : {PackedBoard(1) << 9, PackedBoard(0xffffffff)}) {
        QCOMPARE(solver.distance(beyond), Solver::Unreachable);
        QCOMPARE(solver.bestMove(beyond), -1);
    }
    const Solver large(5, 0);
    for (const PackedBoard beyond : {PackedBoard(1) << 25, PackedBoard(0xffffffff)}) {
        QCOMPARE(large.distance(beyond), Solver::Unreachable);
        QCOMPARE(large.bestMove(beyond), -1);
        QCOMPARE(large.distanceModuloThree(beyond), Solver::Unreachable);
    }
}

void SolverTest::aStoppedSearchEndsAtOnceAndAnswersNothing()
{
    std::atomic<bool> stop = false;
    int lastLayer = -1;
    Solver::Options options;
    options.threads = 4;
    options.stop = &stop;
    options.layerSeen = [&](int distance, const BoardSet&) {
        lastLayer = distance;
        if (distance == 3)
            stop = true;
    };
    const Solver solver(5, 0, options);
    QCOMPARE(lastLayer, 3);
    QVERIFY(!solver.complete());
    QCOMPARE(solver.bestMove(PackedMoves(5).after(solver.target(), 12)), -1);
    QCOMPARE(solver.distance(solver.target()), Solver::Unreachable);
}

void SolverTest::threadsFindTheSameTable_data()
{
    QTest::addColumn<int>("threads");
    // Counts that divide the blocks and counts that leave a remainder for the last share.
    for (int threads : {2, 3, 5, 7, 16})
        QTest::addRow("%d threads", threads) << threads;
}

// Several threads share out the large layers; every layer must come out as one thread finds it.
void SolverTest::threadsFindTheSameTable()
{
    QFETCH(int, threads);
    std::vector<int64_t> alone;
    // Kept by the search as well, which may outlive the test.
    auto shared = std::make_shared<std::vector<int64_t>>();
    Solver::Options one;
    one.layerSeen = [&alone](int, const BoardSet& layer) { alone.push_back(layer.count()); };
    const Solver first(5, 2, one);
    Solver::Options many;
    many.threads = threads;
    many.layerSeen = [shared](int, const BoardSet& layer) { shared->push_back(layer.count()); };
    // Made on a thread of its own, so threads that never meet fail the test instead of hanging
    // the suite: the search is left behind and the rest of the suite runs.
    auto made = std::make_shared<std::promise<std::unique_ptr<Solver>>>();
    std::future<std::unique_ptr<Solver>> coming = made->get_future();
    std::thread([made, many] { made->set_value(std::make_unique<Solver>(5, 2, many)); }).detach();
    if (coming.wait_for(std::chrono::minutes(2)) != std::future_status::ready)
        QFAIL(qPrintable(QString("the search on %1 threads never ended").arg(threads)));
    const std::unique_ptr<Solver> table = coming.get();
    const Solver& second = *table;
    QCOMPARE(*shared, alone);
    std::mt19937 random(Seed);
    for (int i = 0; i < 20000; ++i) {
        const PackedBoard board = random() & ((PackedBoard(1) << 25) - 1);
        QCOMPARE(second.bestMove(board), first.bestMove(board));
    }
}

QTEST_APPLESS_MAIN(SolverTest)
#include "tst_solver.moc"
