#include "DealFacts.h"

#include <QFile>
#include <QRegularExpression>
#include <QtTest>
#include <algorithm>

// The tips page states what an exhaustive search over the game's own moves finds; this
// searches again and compares, for the boards small enough to search in a test.
class DealFactsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void tipsStateTheSearchedFacts_data();
    void tipsStateTheSearchedFacts();
    void boundFromDistancesAgreesWithTheFullCount();

private:
    QString page_;
};

void DealFactsTest::initTestCase()
{
    QFile tips(TUMBLET_TIPS_PAGE);
    QVERIFY2(tips.open(QIODevice::ReadOnly), TUMBLET_TIPS_PAGE);
    page_ = QString::fromUtf8(tips.readAll());
}

void DealFactsTest::tipsStateTheSearchedFacts_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("3x3") << 3;
    QTest::newRow("4x4") << 4;
}

void DealFactsTest::tipsStateTheSearchedFacts()
{
    QFETCH(int, size);
    int within = 0;
    int64_t fewest = INT64_MAX, most = 0;
    for (int pattern = 0; pattern < 5; ++pattern) {
        const DealFacts facts = DealSearch::factsFor(size, pattern, true);
        QVERIFY(facts.solvedWithin > 0 && facts.solvedWithin <= 2 * size);
        within = std::max(within, facts.solvedWithin);
        fewest = std::min(fewest, facts.dealtBoards);
        most = std::max(most, facts.dealtBoards);
    }
    const QRegularExpression row(QString(R"re(<tr data-size="%1">.*?<span class="within">(\d+)</span>.*?<span class="boards">([\d,]+)(?:〜([\d,]+))?</span>)re").arg(size));
    const QRegularExpressionMatch stated = row.match(page_);
    QVERIFY2(stated.hasMatch(), qPrintable(QString("the tips page has no figures for %1x%1").arg(size)));
    QCOMPARE(stated.captured(1).toInt(), within);
    const int64_t statedFewest = stated.captured(2).remove(',').toLongLong();
    const int64_t statedMost = stated.captured(3).isEmpty() ? statedFewest : stated.captured(3).remove(',').toLongLong();
    QCOMPARE(statedFewest, fewest);
    QCOMPARE(statedMost, most);
}

void DealFactsTest::boundFromDistancesAgreesWithTheFullCount()
{
    // 5x5 is searched by distances alone; where both can be had they must agree.
    for (int size : {3, 4})
        for (int pattern = 0; pattern < 5; ++pattern)
            QCOMPARE(DealSearch::factsFor(size, pattern, false).solvedWithin,
                     DealSearch::factsFor(size, pattern, true).solvedWithin);
}

QTEST_APPLESS_MAIN(DealFactsTest)
#include "tst_dealfacts.moc"
