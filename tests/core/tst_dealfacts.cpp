#include "RecordedGame.h"
#include "SizeRows.h"
#include "TableCheck.h"
#include "core/GameCore.h"
#include "core/GameState.h"
#include "core/TargetPatterns.h"
#include "dealsearch/DealSearch.h"
#include "solver/Solver.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>

// The tips page states what a search over every board finds; this searches again, for every
// size and pattern, and compares each figure.
class DealFactsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tipsStateTheSearchedFacts_data();
    void tipsStateTheSearchedFacts();
    void boardsTheGameDealsLieInTheCountedSet_data();
    void boardsTheGameDealsLieInTheCountedSet();

private:
    // The figure of one column of the size's row: a number or a range "a〜b", commas allowed.
    std::pair<int64_t, int64_t> stated(int size, const QString& column);
    // The figure a tip gives for the size in a span of the class, or -1 where it names none.
    int64_t statedForSize(int size, const QString& spanClass) const;

    QString page_;
};

void DealFactsTest::initTestCase()
{
    const QString tables = TableCheck::problems();
    QVERIFY2(tables.isEmpty(), qPrintable(tables));
    QFile tips(TUMBLET_TIPS_PAGE);
    QVERIFY2(tips.open(QIODevice::ReadOnly), TUMBLET_TIPS_PAGE);
    page_ = QString::fromUtf8(tips.readAll());
}

std::pair<int64_t, int64_t> DealFactsTest::stated(int size, const QString& column)
{
    const QRegularExpression row(QString(R"re(<tr data-size="%1">(.*?)</tr>)re").arg(size),
                                 QRegularExpression::DotMatchesEverythingOption);
    const QString cells = row.match(page_).captured(1);
    const QRegularExpression figure(QString(R"re(<span class="%1">([\d,]+)(?:〜([\d,]+))?</span>)re").arg(column));
    const QRegularExpressionMatch m = figure.match(cells);
    if (!m.hasMatch())
        return {-1, -1};
    const int64_t low = m.captured(1).remove(',').toLongLong();
    return {low, m.captured(2).isEmpty() ? low : m.captured(2).remove(',').toLongLong()};
}

int64_t DealFactsTest::statedForSize(int size, const QString& spanClass) const
{
    const QRegularExpression span(QString(R"re(<span class="%1" data-size="%2">(\d+)(?:×\d+)?</span>)re")
                                      .arg(spanClass).arg(size));
    const QRegularExpressionMatch m = span.match(page_);
    return m.hasMatch() ? m.captured(1).toLongLong() : -1;
}

void DealFactsTest::tipsStateTheSearchedFacts_data()
{
    addSizeRows();
}

void DealFactsTest::tipsStateTheSearchedFacts()
{
    QFETCH(int, size);
    int within = 0;
    int64_t fewestDealt = INT64_MAX, mostDealt = 0, nearestFarthest = INT64_MAX, farthest = 0;
    int64_t solvable = -1;
    for (int pattern = 0; pattern < TargetPatterns::Count; ++pattern) {
        const DealFacts facts = DealSearch::factsFor(size, pattern);
        QVERIFY(facts.solvedWithin > 0 && facts.solvedWithin <= facts.farthest);
        within = std::max(within, facts.solvedWithin);
        fewestDealt = std::min(fewestDealt, facts.dealtBoards);
        mostDealt = std::max(mostDealt, facts.dealtBoards);
        nearestFarthest = std::min<int64_t>(nearestFarthest, facts.farthest);
        farthest = std::max<int64_t>(farthest, facts.farthest);
        QVERIFY2(solvable < 0 || solvable == facts.solvableBoards, "every target has as many solvable boards");
        // The printed line names the pattern as the settings dialog does.
        const QString line = QString::fromStdString(DealSearch::describe(facts));
        QVERIFY2(line.startsWith(QString("%1x%1 Pattern%2:").arg(size).arg(pattern + 1)), qPrintable(line));
        QVERIFY2(line.contains(QString("within %1 moves").arg(facts.solvedWithin, 2)), qPrintable(line));
        solvable = facts.solvableBoards;
    }
    using Range = std::pair<int64_t, int64_t>;
    QCOMPARE(stated(size, "scramble"), Range(2 * size, 2 * size));
    QCOMPARE(stated(size, "within"), Range(within, within));
    QCOMPARE(stated(size, "boards"), Range(fewestDealt, mostDealt));
    QCOMPARE(stated(size, "farthest"), Range(nearestFarthest, farthest));
    QCOMPARE(stated(size, "solvable"), Range(solvable, solvable));
    // The parity tip: how many cells keep it at each size (none named where clicks break it),
    // and the sizes where every board of the target's parity is solvable.
    const int parityCells = DealSearch::parityCells(PackedMoves(size));
    QCOMPARE(statedForSize(size, "parity-cells"), parityCells > 0 ? int64_t(parityCells) : int64_t(-1));
    const bool wholeHalf = parityCells > 0 && solvable == (int64_t(1) << (size * size - 1));
    QCOMPARE(statedForSize(size, "parity-whole") > 0, wholeHalf);
}

void DealFactsTest::boardsTheGameDealsLieInTheCountedSet_data()
{
    // Nearly every board can be dealt; 4x4 Pattern5 leaves out the most (22 besides the target),
    // so it is dealt many times over.
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("deals");
    QTest::newRow("3x3 Pattern3") << 3 << 2 << 2000;
    QTest::newRow("4x4 Pattern5") << 4 << 4 << 40000;
    QTest::newRow("5x5 Pattern2") << 5 << 1 << 2000;
}

// The figures count the boards the search's deal rule gives; the game deals by the same rule,
// so every board it deals must be one of them.
void DealFactsTest::boardsTheGameDealsLieInTheCountedSet()
{
    QFETCH(int, size);
    QFETCH(int, pattern);
    QFETCH(int, deals);
    const BoardSet dealt = DealSearch::dealtBoards(PackedMoves(size), Solver::targetOf(size, pattern));
    RecordedGame recorded(uint32_t(20261220 + size));
    auto& [display, random, game] = recorded;
    for (int round = 0; round < deals; ++round) {
        resetState();
        state().setSize(size);
        state().Pattern = int16_t(pattern);
        game.deal();
        const PackedBoard board = packBoard(state().Board, size * size);
        if (!dealt.contains(board))
            QFAIL(qPrintable(QString("deal %1 gave board %2, which the search says no deal gives").arg(round)
                                 .arg(board, 0, 16)));
    }
}

QTEST_APPLESS_MAIN(DealFactsTest)
#include "tst_dealfacts.moc"
