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
#include <QToolTip>
#include <QtTest>
#include <memory>
#include <new>
#include <semaphore>
#include <set>

// The hint key: the fewest moves home from every board, the tables behind it, and what it says
// outside play.
class HintTest : public WindowTest {
    Q_OBJECT

private slots:

    void hintAndSpaceCompleteEveryGameInTheFewestMoves_data();
    void hintAndSpaceCompleteEveryGameInTheFewestMoves();
    void hintOutsidePlaySaysWhy();
    void aTableNoLongerWantedIsStopped();
    void aHintAskedTwiceWhileTheTableIsMadeComesOnce();
    void aHintAskedBeforeADealIsNotGivenInIt();
    void aTableThatCannotBeMadeLeavesTheHintUnavailable_data();
    void aTableThatCannotBeMadeLeavesTheHintUnavailable();

};

void HintTest::hintAndSpaceCompleteEveryGameInTheFewestMoves_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<uint>("seed");
    for (int size = MinSize; size <= MaxSize; ++size)
        for (uint seed : {1u, 2u})
            QTest::addRow("%dx%d seed %u", size, size, seed) << size << int(seed + size) % 5 << seed;
}

void HintTest::hintAndSpaceCompleteEveryGameInTheFewestMoves()
{
    QFETCH(int, size);
    QFETCH(int, pattern);
    QFETCH(uint, seed);
    Form1& w = *window_;
    // A hint given first on another pattern of the same size leaves a table behind, which
    // this pattern's hints must not read.
    fixture_.layOut(size, (pattern + 1) % TargetPatterns::Count);
    w.Start->trigger();
    QSignalSpy firstHint(w.announcer(), &Announcer::said);
    fixture_.key(Qt::Key_H);
    QTRY_VERIFY_WITH_TIMEOUT(!firstHint.isEmpty() && firstHint.last().at(0).toString().contains("手"), 10000);
    BoxAnswerer::answerNext(modals_, QMessageBox::Yes);
    w.GiveUp->trigger();

    platform_.reset(seed);
    fixture_.layOut(size, pattern);
    fixture_.heardAfter([&] { w.Start->trigger(); });
    QCOMPARE(state().Mode, ModePlay);
    const PackedBoard dealt = packBoard(state().Board, size * size);
    const int fewest = Solver(size, pattern).distance(dealt);
    QVERIFY(fewest > 0);

    QSignalSpy said(w.announcer(), &Announcer::said);
    const auto seen = BoxAnswerer::answerNext(modals_, QMessageBox::Ok);
    for (int left = fewest; left > 0 && !seen->shown; --left) {
        said.clear();
        fixture_.key(Qt::Key_H);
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
        fixture_.key(Qt::Key_Space);
    }
    QVERIFY2(seen->shown, "the hints did not complete the game");
    QVERIFY2(seen->text.endsWith(QString(" %1回です。").arg(fewest)), qPrintable(seen->text));
    QCOMPARE(state().Mode, ModeIdle);
}

void HintTest::hintOutsidePlaySaysWhy()
{
    const QImage before = fixture_.grab();
    QCOMPARE(fixture_.heardAfter([&] { fixture_.key(Qt::Key_H); }), QStringList{"ゲーム中ではありません ゲーム メニューのスタートで始めます"});
    QCOMPARE(fixture_.grab(), before);
    QVERIFY(!window_->boardGrid()->cursorShown());
}

void HintTest::aTableNoLongerWantedIsStopped()
{
    HintTables tables;
    QList<std::pair<int, bool>> ended;
    connect(&tables, &HintTables::searchEnded, this, [&](int pattern, bool complete) { ended.append({pattern, complete}); });
    QSignalSpy ready(&tables, &HintTables::ready);
    tables.prepare(5, 0);
    QVERIFY2(tables.making(5, 0), "the 5x5 table was made on the event thread, which waited for it");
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

namespace {
QStringList heardIn(const QSignalSpy& said)
{
    QStringList heard;
    for (const QList<QVariant>& message : said)
        heard << message.at(0).toString();
    return heard;
}

int saying(const QStringList& heard, const QString& text)
{
    return int(std::count_if(heard.begin(), heard.end(), [&](const QString& m) { return m.startsWith(text); }));
}
} // namespace

namespace {
// Tables made as the game makes them, each held back until the test lets it be made.
struct HeldMaker {
    std::shared_ptr<std::counting_semaphore<1024>> gate = std::make_shared<std::counting_semaphore<1024>>(0);
    // A test that fails while a table is held back still lets it go, so nothing waits on it.
    ~HeldMaker() { open(); }
    HintTables::Maker maker() const
    {
        return [gate = gate](int size, int pattern, const Solver::Options& options) {
            gate->acquire();
            return std::make_unique<Solver>(size, pattern, options);
        };
    }
    // Lets every table asked for be made; a destructor that waits for them returns.
    void open() const { gate->release(64); }
};
} // namespace

void HintTest::aHintAskedTwiceWhileTheTableIsMadeComesOnce()
{
    Form1& w = *window_;
    auto* tables = w.findChild<HintTables*>();
    QVERIFY(tables);
    HeldMaker held;
    tables->setMaker(held.maker());
    fixture_.layOut(5, 2);
    QSignalSpy ready(tables, &HintTables::ready);
    w.Start->trigger();
    QSignalSpy said(w.announcer(), &Announcer::said);
    fixture_.key(Qt::Key_H);
    fixture_.key(Qt::Key_H);
    QVERIFY(ready.isEmpty());
    held.open();
    QTRY_VERIFY_WITH_TIMEOUT(!ready.isEmpty(), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(saying(heardIn(said), "ヒント "), 10000);
    QCoreApplication::processEvents();
    const QStringList heard = heardIn(said);
    QVERIFY2(saying(heard, ListenerMessages::hintComing()) == 1, qPrintable(heard.join(" / ")));
    QVERIFY2(saying(heard, "ヒント ") == 1, qPrintable(heard.join(" / ")));
}

void HintTest::aHintAskedBeforeADealIsNotGivenInIt()
{
    Form1& w = *window_;
    auto* tables = w.findChild<HintTables*>();
    QVERIFY(tables);
    HeldMaker held;
    tables->setMaker(held.maker());
    fixture_.layOut(5, 3);
    QSignalSpy ready(tables, &HintTables::ready);
    w.Start->trigger();
    fixture_.key(Qt::Key_H);
    QVERIFY(ready.isEmpty());
    // A new deal before the table comes: the hint asked in the game before is dropped.
    BoxAnswerer::answerNext(modals_, QMessageBox::Yes);
    w.GiveUp->trigger();
    w.Start->trigger();
    const int cursor = w.boardGrid()->cursor();
    QSignalSpy said(w.announcer(), &Announcer::said);
    held.open();
    QTRY_VERIFY_WITH_TIMEOUT(!ready.isEmpty(), 20000);
    QCoreApplication::processEvents();
    QVERIFY2(saying(heardIn(said), "ヒント ") == 0, qPrintable(heardIn(said).join(" / ")));
    QCOMPARE(w.boardGrid()->cursor(), cursor);
}

void HintTest::aTableThatCannotBeMadeLeavesTheHintUnavailable_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("3x3, made at once") << 3;
    QTest::newRow("5x5, made on its thread") << 5;
}

// No memory for a table is no hint, said as such; the game plays on, and the hint comes once
// the memory is there again.
void HintTest::aTableThatCannotBeMadeLeavesTheHintUnavailable()
{
    QFETCH(int, size);
    Form1& w = *window_;
    auto* tables = w.findChild<HintTables*>();
    QVERIFY(tables);
    tables->setMaker([](int, int, const Solver::Options&) -> std::unique_ptr<Solver> { throw std::bad_alloc(); });
    fixture_.layOut(size, 1);
    w.Start->trigger();
    QSignalSpy said(w.announcer(), &Announcer::said);
    for (int asked = 1; asked <= 2; ++asked) {
        fixture_.key(Qt::Key_H);
        QTRY_VERIFY2_WITH_TIMEOUT(saying(heardIn(said), ListenerMessages::hintUnavailable()) == asked,
                                  qPrintable(heardIn(said).join(" / ")), 10000);
    }
    QCOMPARE(state().Mode, ModePlay);
    fixture_.key(Qt::Key_Space);
    QCOMPARE(state().Count, 1);
    tables->setMaker([](int s, int p, const Solver::Options& o) { return std::make_unique<Solver>(s, p, o); });
    fixture_.key(Qt::Key_H);
    QTRY_VERIFY2_WITH_TIMEOUT(saying(heardIn(said), "ヒント "), qPrintable(heardIn(said).join(" / ")), 20000);
}

QTEST_MAIN(HintTest)
#include "tst_hint.moc"
