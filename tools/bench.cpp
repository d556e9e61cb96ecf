// Figures for scripts/bench.sh, on whatever display it is given (a private Xvfb there):
//   tumblet-bench click [COUNT]    time from a board click to the first repaint of the cells it flips
//   tumblet-bench rounds [COUNT]   resident memory and heap in use after COUNT rounds of each window
//   tumblet-bench hint [COUNT]     the first 5×5 hint's latency after the size is chosen and a game
//                                  dealt, for each pattern, and the memory the process holds then
// It prints figures and judges nothing.
#include "controls/Announcer.h"
#include "controls/PictureBox.h"
#include "controls/PieceImage.h"
#include "core/GameState.h"
#include "core/TargetPatterns.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "help/HelpDesk.h"
#include "help/HelpWindow.h"
#include "platform/QtPlatform.h"
#include "platform/WinHelp.h"
#include "startup/ProgramSetup.h"
#include "ui/Form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <vector>

namespace {
// Answers every message box with its default button, so a deal's completion never waits;
// with realBoxes, shows the real box for a round to answer.
class BenchPlatform : public QtPlatform {
public:
    int messageBox(QWidget* owner, const std::string& title, const std::string& text, int style) override
    {
        return realBoxes ? QtPlatform::messageBox(owner, title, text, style) : 1;
    }
    bool realBoxes = false;
};

// A figure of /proc/self/status in kilobytes: "VmRSS" (resident now), "VmHWM" (its peak).
long statusKilobytes(const QByteArray& field)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLong();
    return -1;
}

long residentKilobytes()
{
    return statusKilobytes("VmRSS");
}

long heapInUseKilobytes()
{
    return long(mallinfo2().uordblks / 1024);
}

// Waits until the window is on the screen and painted, as a player would see it.
void waitUntilPainted(QWidget* window)
{
    if (!QTest::qWaitForWindowExposed(window))
        std::fprintf(stderr, "tumblet-bench: a window never showed\n");
    QApplication::processEvents();
}

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// Counts paint events of the pictures a click is expected to repaint.
class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

int benchClick(Form1& window, int count)
{
    PaintWatch watch;
    for (int i = 0; i < MaxCells; ++i) {
        window.Image1[i]->installEventFilter(&watch);
        window.Image2[i]->installEventFilter(&watch);
    }
    std::vector<double> times;
    for (int k = 0; k < count; ++k) {
        settle();
        // Every second click restores the target and ends the game; the next one starts it again.
        state().Mode = ModePlay;
        watch.painted = false;
        // The centre of a 3x3 board: four neighbours flip each time.
        PieceImage* front = state().Board[4] == CellPlus ? window.Image1[4] : window.Image2[4];
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(front, Qt::LeftButton, {}, front->rect().center());
        while (!watch.painted && clock.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        times.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    std::printf("click to first repaint: median %.3f ms, best %.3f ms, worst %.3f ms (%d clicks)\n",
                times[times.size() / 2], times.front(), times.back(), count);
    return 0;
}

void report(const char* what, int rounds, long rssBefore, long heapBefore)
{
    const long rss = residentKilobytes();
    const long heap = heapInUseKilobytes();
    std::printf("%-26s %5d rounds: resident %7.1f MB (%+6.1f KB a round), heap in use %7.1f MB (%+6.1f KB a round)\n",
                what, rounds, rss / 1024.0, double(rss - rssBefore) / rounds, heap / 1024.0,
                double(heap - heapBefore) / rounds);
}

void rounds(const char* what, int count, const std::function<void()>& round)
{
    // One round first, so what is made once (fonts, caches) is not counted as growth.
    round();
    settle();
    const long rss = residentKilobytes();
    const long heap = heapInUseKilobytes();
    for (int k = 0; k < count; ++k) {
        round();
        settle();
    }
    report(what, count, rss, heap);
}

long peakKilobytes()
{
    return statusKilobytes("VmHWM");
}

// Chooses 5×5 and the pattern as the settings dialog does, deals, and asks for a hint at once:
// the time until the hint is said.
double firstHintMilliseconds(Form1& window, int pattern)
{
    state().setSize(5);
    state().Pattern = int16_t(pattern);
    window.Init();
    window.Start->trigger();
    QSignalSpy said(window.announcer(), &Announcer::said);
    QElapsedTimer clock;
    clock.start();
    QTest::keyClick(window.Picture1, Qt::Key_H);
    const auto hinted = [&] {
        return !said.isEmpty() && said.last().at(0).toString().contains(QStringLiteral("手"));
    };
    while (!hinted() && clock.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    return clock.nsecsElapsed() / 1e6;
}

int benchHint(Form1& window, int count)
{
    std::printf("at start: resident %.1f MB\n", residentKilobytes() / 1024.0);
    for (int pattern = 0; pattern < TargetPatterns::Count; ++pattern) {
        std::vector<double> times;
        for (int k = 0; k < count; ++k) {
            // Another size between rounds gives the 5×5 table back, so each round makes it anew.
            state().setSize(3);
            window.Init();
            settle();
            times.push_back(firstHintMilliseconds(window, pattern));
        }
        std::sort(times.begin(), times.end());
        std::printf("5x5 Pattern%d first hint: median %.1f ms, best %.1f ms, worst %.1f ms (%d rounds); "
                    "resident %.1f MB, peak %.1f MB\n", pattern + 1, times[times.size() / 2], times.front(),
                    times.back(), count, residentKilobytes() / 1024.0, peakKilobytes() / 1024.0);
    }
    return 0;
}

int benchRounds(Form1& window, BenchPlatform& platform, int count)
{
    std::printf("at start: resident %.1f MB, heap in use %.1f MB\n", residentKilobytes() / 1024.0,
                heapInUseKilobytes() / 1024.0);
    // Each window is shown and painted before it goes: what painting keeps counts too.
    rounds("about box, open and OK", count, [&] {
        window.Info->trigger();
        waitUntilPainted(window.aboutBox());
        window.aboutBox()->Command1->click();
    });
    rounds("settings dialog and OK", count, [&] {
        QTimer::singleShot(0, [] {
            if (auto* dialog = qobject_cast<Form3*>(QApplication::activeModalWidget())) {
                waitUntilPainted(dialog);
                dialog->Command1->click();
            }
        });
        window.SetA->trigger();
    });
    rounds("help window, open, close", count, [&] {
        window.Index->trigger();
        if (HelpWindow* help = platform.helpDesk().window()) {
            waitUntilPainted(help);
            help->close();
        }
    });
    rounds("deal", count, [&] { window.Start->trigger(); });
    platform.realBoxes = true;
    rounds("give up box, answered", count, [&] {
        window.Start->trigger();
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                waitUntilPainted(box);
                box->done(QMessageBox::No);
            }
        });
        window.GiveUp->trigger();
    });
    rounds("exit box, cancelled", count, [&] {
        QTimer::singleShot(0, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                waitUntilPainted(box);
                box->done(QMessageBox::Cancel);
            }
        });
        window.Fin->trigger();
    });
    return 0;
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ProgramSetup::apply();
    const QStringList args = app.arguments();
    const QString mode = args.value(1);
    const int count = args.value(2, mode == "click" ? "300" : mode == "hint" ? "5" : "400").toInt();
    if ((mode != "click" && mode != "rounds" && mode != "hint") || count <= 0) {
        std::fprintf(stderr, "usage: tumblet-bench click|rounds|hint [COUNT]\n");
        return 2;
    }
    BenchPlatform platform;
    Form1 window(platform);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "tumblet-bench: the window never showed\n");
        return 1;
    }
    if (mode == "hint")
        return benchHint(window, count);
    return mode == "click" ? benchClick(window, count) : benchRounds(window, platform, count);
}
