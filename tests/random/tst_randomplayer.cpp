// The randomised player. Settings, from the environment:
//   TUMBLET_PLAYER_SEEDS    comma-separated seeds, one run of the player each (default 1,2,3)
//   TUMBLET_PLAYER_ACTIONS  actions for each seed (default 10000)
// A failure prints its seed; TUMBLET_PLAYER_SEEDS=<seed> plays the same run again.
#include "RandomPlayer.h"
#include "TableCheck.h"
#include "TestPlatform.h"
#include "controls/Fonts.h"
#include "startup/ProgramSetup.h"

#include <QElapsedTimer>
#include <QtTest>

class RandomPlayerTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void noOrderOfActionsBreaksTheGame_data();
    void noOrderOfActionsBreaksTheGame();

private:
    TestPlatform platform_;
};

namespace {
QtMessageHandler testLibHandler = nullptr;

// The offscreen platform says this at every window; thousands of runs would bury the report.
void dropPlatformChatter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith("This plugin does not support"))
        return;
    testLibHandler(type, context, message);
}
} // namespace

void RandomPlayerTest::initTestCase()
{
    testLibHandler = qInstallMessageHandler(dropPlatformChatter);
    const QString tables = TableCheck::problems();
    QVERIFY2(tables.isEmpty(), qPrintable(tables));
    // What ships is what is tested: the program's own look and texts.
    ProgramSetup::apply();
}

void RandomPlayerTest::noOrderOfActionsBreaksTheGame_data()
{
    QTest::addColumn<uint>("seed");
    const QString seeds = qEnvironmentVariable("TUMBLET_PLAYER_SEEDS", "1,2,3");
    for (const QString& seed : seeds.split(',', Qt::SkipEmptyParts))
        QTest::newRow(qPrintable("seed " + seed.trimmed())) << seed.trimmed().toUInt();
}

void RandomPlayerTest::noOrderOfActionsBreaksTheGame()
{
    QFETCH(uint, seed);
    const long actions = qEnvironmentVariable("TUMBLET_PLAYER_ACTIONS", "10000").toLong();
    QElapsedTimer clock;
    clock.start();
    RandomPlayer player(platform_, seed);
    const bool ok = player.play(actions);
    qInfo("seed %u: %ld actions, %d runs, %d deals, %d completed games, %.1f s", seed, player.actionsDone(),
          player.runs(), player.deals(), player.completions(), clock.elapsed() / 1000.0);
    QVERIFY2(ok, qPrintable(QString("seed %1: %2").arg(seed).arg(player.failure())));
}

QTEST_MAIN(RandomPlayerTest)
#include "tst_randomplayer.moc"
