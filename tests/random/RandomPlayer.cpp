/*
 * Drives a Form1 window with randomly drawn player actions and compares its menus, counter and
 * strip with a small model of what they should be. play() repeats act(), which can nest, because
 * the platform's pump callback may call act() again in the middle of a deal. Modal windows are
 * answered through the event filter, inside their own loop. The action methods update expected_,
 * check() compares against it, and the first failure stops play(). When the program ends, a
 * snapshot of that moment is compared once the action has unwound, and a new run begins.
 */
#include "RandomPlayer.h"

#include "TestPlatform.h"
#include "WindowProbe.h"
#include "controls/OptionButton.h"
#include "core/GameState.h"
#include "dialogs/Form2.h"
#include "dialogs/Form3.h"
#include "dialogs/HistoryStrip.h"
#include "ui/Form1.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

struct RandomPlayer::SnapshotAtEnd {
    std::vector<int16_t> board;
    int16_t count, mode;
    QString counter, strip;
    int pumps;
    bool operator==(const SnapshotAtEnd&) const = default;

    static SnapshotAtEnd take(Form1& w, const TestPlatform& p)
    {
        const GameState& g = state();
        return {std::vector<int16_t>(g.Board, g.Board + MaxCells), g.Count, g.Mode, w.Label2->text(),
                w.aboutBox() ? w.aboutBox()->Picture2->text() : QString(), p.pumps};
    }
};

namespace {
// A top-level action runs at depth 1, so pumps can nest a second and a third action, and a pump at
// depth 3 adds none.
constexpr int MaxDepth = 3;
constexpr int RecentActions = 40;
} // namespace

RandomPlayer::RandomPlayer(TestPlatform& platform, uint32_t seed)
    : platform_(platform), rng_(seed)
{
    platform_.reset(seed);
    qApp->installEventFilter(this);
}

RandomPlayer::~RandomPlayer()
{
    qApp->removeEventFilter(this);
    // Both callbacks capture this, and the platform may outlive the player, so they are dropped
    // before the window goes.
    platform_.onPump = nullptr;
    platform_.onEnd = nullptr;
    window_.reset();
}

int RandomPlayer::pick(int bound)
{
    return std::uniform_int_distribution<int>(0, bound - 1)(rng_);
}

bool RandomPlayer::chance(double p)
{
    return std::uniform_real_distribution<double>(0, 1)(rng_) < p;
}

void RandomPlayer::startRun()
{
    window_.reset();
    resetState();
    // A run that ended in the middle of a deal must not count its pumps into the next one's.
    platform_.newRun();
    expected_ = Expected{};
    dealsTakenOver_.clear();
    ended_ = false;
    atEnd_.reset();
    window_ = std::make_unique<Form1>(platform_);
    window_->show();
    platform_.onPump = [this](int pump) { actDuringPump(pump); };
    platform_.onEnd = [this] {
        ended_ = true;
        atEnd_ = std::make_unique<SnapshotAtEnd>(SnapshotAtEnd::take(*window_, platform_));
    };
    ++runs_;
    note("new run");
    check("start-up");
}

bool RandomPlayer::play(long actions)
{
    startRun();
    while (actions_ < actions && failure_.isEmpty()) {
        act();
        // Objects given to deleteLater() would otherwise wait for control to return to an outer
        // event loop, which happens only after play().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A runaway deal also ends the program, so it must be looked at before startRun(), whose
        // newRun() clears the message.
        if (!platform_.runaway.isEmpty())
            fail(platform_.runaway);
        if (!failure_.isEmpty())
            break;
        if (ended_) {
            if (!(SnapshotAtEnd::take(*window_, platform_) == *atEnd_))
                fail("game code ran after the program ended");
            else
                startRun();
        } else {
            check("the action");
            // Back at the top level the deals have returned, so a Mode still on ModeAuto means one
            // stopped without finishing.
            if (state().Mode == ModeAuto)
                fail("a deal was left unfinished");
        }
    }
    window_.reset();
    return failure_.isEmpty();
}

void RandomPlayer::note(const QString& action)
{
    recent_ << QString("%1%2").arg(QString(depth_ * 2, ' '), action);
    if (recent_.size() > RecentActions)
        recent_.removeFirst();
}

void RandomPlayer::fail(const QString& what)
{
    // Later failures are dropped, as they may only follow from the first. Nothing is thrown:
    // play() sees the text once the current action returns.
    if (failure_.isEmpty())
        failure_ = QString("%1 (action %2, run %3); last actions:\n  %4").arg(what).arg(actions_).arg(runs_)
                       .arg(recent_.join("\n  "));
}

// One action, chosen among what a player can do right now.
void RandomPlayer::act()
{
    ++actions_;
    ++depth_;
    Form1& w = *window_;
    Form2* about = w.aboutBox();
    const bool aboutShown = about && about->isVisible();
    // Below 450 is a board click, 45 in 100. Rolls meant for the about box fall through while it
    // is not visible: 750 then reaches the < 880 branch and picks a help item, which widens that
    // branch from 20 rolls to 180.
    const int roll = pick(1000);
    if (roll < 450)
        clickSomewhereOnTheBoard();
    else if (roll < 540)
        start();
    else if (roll < 580)
        replay();
    else if (roll < 620)
        giveUp();
    else if (roll < 660)
        settings();
    else if (roll < 700) {
        note("バージョン情報");
        trigger(w.Info);
    } else if (roll < 820 && aboutShown)
        pressOnAboutLabel();
    else if (roll < 840 && aboutShown) {
        note("about box OK");
        QTest::mouseClick(about->Command1, Qt::LeftButton);
    } else if (roll < 860 && aboutShown) {
        note("about box close box");
        about->close();
    } else if (roll < 880) {
        QAction* items[] = {w.Index, w.Key_Search, w.About_Help};
        QAction* item = items[pick(3)];
        note(item->text());
        trigger(item);
    } else if (roll < 885) {
        note("終了");
        trigger(w.Fin);
    } else if (roll < 888) {
        note("close the main window");
        w.close();
    } else
        clickSomewhereOnTheBoard();
    --depth_;
}

// The action runs inside the deal's own call, so it can start another deal or give up before the
// outer one resumes.
void RandomPlayer::actDuringPump(int)
{
    if (ended_ || depth_ >= MaxDepth || !chance(0.12))
        return;
    note("(during a deal)");
    act();
    if (!ended_)
        check("an action during a deal");
}

bool RandomPlayer::trigger(QAction* action)
{
    if (!action->isEnabled())
        return false;
    action->trigger();
    return true;
}

void RandomPlayer::clickSomewhereOnTheBoard()
{
    const int cell = pick(MaxCells);
    note(QString("click cell %1").arg(cell));
    const int completionsBefore = completions_;
    WindowProbe::clickCell(*window_, cell);
    // The completion box is answered within clickCell(), and answerMessageBox() counts it, so a
    // changed count means the game was finished during this click.
    if (completions_ != completionsBefore)
        expectGameInPlay(false);
}

// A game comes into play when a deal or replay ends, and leaves it when it is completed or
// given up: Give up and Settings swap their enabled states.
void RandomPlayer::expectGameInPlay(bool inPlay)
{
    expected_.giveUp = inPlay;
    expected_.settings = !inPlay;
}

void RandomPlayer::gameTakenOver()
{
    std::fill(dealsTakenOver_.begin(), dealsTakenOver_.end(), true);
}

// Each Start marks the deals around it, then pushes an entry of its own. If B is started during
// deal A, A's entry turns true and B's is false: B's end puts a game in play, and A, returning
// later, leaves the expectations alone.
void RandomPlayer::start()
{
    note("スタート");
    gameTakenOver();
    // Set ahead of the trigger because checks made during the deal already compare against it.
    expected_.replay = true;
    dealsTakenOver_.push_back(false);
    ++deals_;
    window_->Start->trigger();
    const bool takenOver = dealsTakenOver_.back();
    dealsTakenOver_.pop_back();
    if (!ended_ && !takenOver)
        expectGameInPlay(true);
}

void RandomPlayer::replay()
{
    note("リプレイ");
    if (!trigger(window_->RePlay))
        return;
    gameTakenOver();
    expectGameInPlay(true);
}

void RandomPlayer::giveUp()
{
    note("ギブアップ");
    // Cleared so that a Yes from an earlier box cannot pass for consent when no box is answered
    // this time.
    lastBoxAnswer_ = 0;
    if (trigger(window_->GiveUp) && lastBoxAnswer_ == QMessageBox::Yes) {
        gameTakenOver();
        expectGameInPlay(false);
    }
}

void RandomPlayer::settings()
{
    note("設定");
    if (!trigger(window_->SetA))
        return;
    // Changed only after the dialog has closed, since the checks between option clicks still
    // expect Replay as it was. OK and the close box are treated alike.
    if (!ended_) {
        gameTakenOver();
        expected_.replay = false;
    }
}

void RandomPlayer::pressOnAboutLabel()
{
    Form2* about = window_->aboutBox();
    QLabel* label = about->Label1[pick(4)];
    Qt::KeyboardModifiers keys;
    keys.setFlag(Qt::ControlModifier, chance(0.6));
    keys.setFlag(Qt::AltModifier, chance(0.6));
    keys.setFlag(Qt::ShiftModifier, chance(0.3));
    const Qt::MouseButton buttons[] = {Qt::LeftButton, Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
    const Qt::MouseButton button = buttons[pick(4)];
    note(QString("press on about label, keys %1, button %2").arg(int(keys)).arg(int(button)));
    QTest::mousePress(label, button, keys, label->rect().center());
    QTest::mouseRelease(label, button, keys, label->rect().center());
    // The strip toggles on Ctrl and Alt without Shift, and Left fills two of the four button
    // slots: 0.6 x 0.6 x 0.7 x 0.5 is about one press in eight.
    if (button == Qt::LeftButton && keys == (Qt::ControlModifier | Qt::AltModifier))
        expected_.stripShown = !expected_.stripShown;
}

bool RandomPlayer::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->isModal()) {
            QPointer<QWidget> modal(widget);
            // Show arrives before the window's own loop starts, so the answer waits for a zero
            // timer that fires inside that loop. The QPointer covers a window destroyed in
            // between.
            QTimer::singleShot(0, this, [this, modal] {
                if (!modal || !modal->isVisible())
                    return;
                if (auto* box = qobject_cast<QMessageBox*>(modal.data()))
                    answerMessageBox(box);
                else
                    playSettingsDialog(modal);
            });
        }
    }
    return QObject::eventFilter(watched, event);
}

void RandomPlayer::answerMessageBox(QMessageBox* box)
{
    if (box->text().startsWith("おめでどう"))
        ++completions_;
    const QList<QAbstractButton*> buttons = box->buttons();
    // One choice more than there are buttons: with two, pick(3) gives 0 or 1 for a button and 2
    // for the close box.
    const int choice = pick(int(buttons.size()) + 1);
    if (choice == buttons.size()) {
        note(QString("close the box \"%1\"").arg(box->text().left(12)));
        lastBoxAnswer_ = box->escapeButton() ? box->standardButton(box->escapeButton()) : 0;
        box->close();
        return;
    }
    lastBoxAnswer_ = box->standardButton(buttons[choice]);
    note(QString("answer \"%1\" with %2").arg(box->text().left(12), buttons[choice]->text()));
    buttons[choice]->click();
}

void RandomPlayer::playSettingsDialog(QWidget* modal)
{
    auto* dialog = qobject_cast<Form3*>(modal);
    if (!dialog) {
        // The window is closed as well as reported, because play() cannot stop until its loop
        // returns.
        fail("an unexpected modal window: " + modal->objectName());
        modal->close();
        return;
    }
    const int clicks = pick(5);
    for (int i = 0; i < clicks; ++i) {
        const bool size = chance(0.5);
        QRadioButton* option = size ? dialog->Option1[pick(3)] : dialog->Option2[pick(5)];
        note("settings: " + option->text());
        QTest::mouseClick(option, Qt::LeftButton);
        check("an option click");
    }
    if (chance(0.6)) {
        note("settings: OK");
        QTest::mouseClick(dialog->Command1, Qt::LeftButton);
    } else {
        note("settings: close box");
        dialog->close();
    }
}

void RandomPlayer::check(const QString& after)
{
    if (!failure_.isEmpty() || ended_)
        return;
    Form1& w = *window_;
    const GameState& g = state();
    if (g.SizeX != g.SizeY || g.SizeX < 3 || g.SizeX > 5)
        return fail(QString("after %1: size %2 x %3").arg(after).arg(g.SizeX).arg(g.SizeY));
    if (g.Pattern < 0 || g.Pattern > 4)
        return fail(QString("after %1: pattern %2").arg(after).arg(g.Pattern));
    if (g.Mode != ModeIdle && g.Mode != ModeAuto && g.Mode != ModePlay)
        return fail(QString("after %1: mode %2").arg(after).arg(g.Mode));
    const QString views = WindowProbe::viewsProblem(w);
    if (!views.isEmpty())
        return fail(QString("after %1: %2").arg(after, views));
    const bool replay = w.RePlay->isEnabled(), giveUp = w.GiveUp->isEnabled(), settings = w.SetA->isEnabled();
    if (replay != expected_.replay || giveUp != expected_.giveUp || settings != expected_.settings)
        return fail(QString("after %1: menus RePlay %2 GiveUp %3 SetA %4, expected %5 %6 %7")
                        .arg(after).arg(replay).arg(giveUp).arg(settings)
                        .arg(expected_.replay).arg(expected_.giveUp).arg(expected_.settings));
    // While the settings dialog is open Replay cannot be reached; it is withdrawn as it closes.
    if (replay && !QApplication::activeModalWidget()) {
        // Entries count from 1, two for each unit of size: size 3 reads Hist[1] to Hist[6], and
        // each must be 0 to 8.
        for (int i = 1; i <= 2 * g.SizeX; ++i)
            if (g.Hist[i] < 0 || g.Hist[i] >= g.SizeX * g.SizeY)
                return fail(QString("after %1: Replay offers cell %2, off the board").arg(after).arg(g.Hist[i]));
    }
    const QString counter = w.Label2->text();
    // An empty counter agrees only with 0; otherwise a Count of 12 must read " 12 " with both
    // spaces.
    const bool counterAgrees = counter.isEmpty() ? g.Count == 0 : counter == QString(" %1 ").arg(g.Count);
    if (!counterAgrees)
        return fail(QString("after %1: counter shows \"%2\", Count is %3").arg(after, counter).arg(g.Count));
    Form2* about = w.aboutBox();
    // The mark sits on the box itself, so a newly created about box has none and the expectation
    // returns to a hidden strip.
    if (about && !about->property("seenByPlayer").toBool()) {
        about->setProperty("seenByPlayer", true);
        expected_.stripShown = false;
    }
    // isHidden() reports the strip's own setting even while the about box is closed, when
    // isVisible() would be false either way. Equal values mean a mismatch.
    if (about && about->Picture2->isHidden() == expected_.stripShown)
        return fail(QString("after %1: strip %2").arg(after, expected_.stripShown ? "hidden" : "shown"));
}
