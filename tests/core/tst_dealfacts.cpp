#include "DealSearch.h"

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

private:
    // The figure of one column of the size's row: a number or a range "a〜b", commas allowed.
    std::pair<int64_t, int64_t> stated(int size, const QString& column);

    QString page_;
};

void DealFactsTest::initTestCase()
{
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

void DealFactsTest::tipsStateTheSearchedFacts_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("3x3") << 3;
    QTest::newRow("4x4") << 4;
    QTest::newRow("5x5") << 5;
}

void DealFactsTest::tipsStateTheSearchedFacts()
{
    QFETCH(int, size);
    int within = 0;
    int64_t fewestDealt = INT64_MAX, mostDealt = 0, nearestFarthest = INT64_MAX, farthest = 0;
    int64_t solvable = -1;
    for (int pattern = 0; pattern < 5; ++pattern) {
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
}

QTEST_APPLESS_MAIN(DealFactsTest)
#include "tst_dealfacts.moc"
