#pragma once
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <memory>
#include <random>
#include <vector>

class Form1;
class QAction;
class QMessageBox;
class TestPlatform;

// Plays the real windows at random, as an impatient player would: clicks anywhere on the
// board (also while a game is being dealt), every enabled menu command, the settings
// dialog's options, the about box and its labels with any keys held, and any answer to every
// message box. After every action it checks what the windows show against the game state.
class RandomPlayer : public QObject {
public:
    RandomPlayer(TestPlatform& platform, uint32_t seed);
    ~RandomPlayer() override;

    // Plays until `actions` actions are done or an invariant breaks; false then, see failure().
    bool play(long actions);
    QString failure() const { return failure_; }
    long actionsDone() const { return actions_; }
    int runs() const { return runs_; }
    int completions() const { return completions_; }
    int deals() const { return deals_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Expected {
        bool replay = false, giveUp = false, settings = true;
        bool stripShown = false;
    };
    struct SnapshotAtEnd;

    void startRun();
    void act();
    void actDuringPump(int pump);
    void clickSomewhereOnTheBoard();
    void start();
    void replay();
    void giveUp();
    void settings();
    void pressOnAboutLabel();
    void answerMessageBox(QMessageBox* box);
    void playSettingsDialog(QWidget* dialog);
    void gameTakenOver();
    void expectGameInPlay(bool inPlay);
    bool trigger(QAction* action);
    void check(const QString& after);
    void fail(const QString& what);
    void note(const QString& action);
    int pick(int bound);
    bool chance(double p);

    TestPlatform& platform_;
    std::mt19937 rng_;
    std::unique_ptr<Form1> window_;
    Expected expected_;
    // One entry for each deal under way, innermost last: whether something took its game over.
    std::vector<bool> dealsTakenOver_;
    int depth_ = 0;
    int lastBoxAnswer_ = 0;
    bool ended_ = false;
    std::unique_ptr<SnapshotAtEnd> atEnd_;
    QString failure_;
    QStringList recent_;
    long actions_ = 0;
    int runs_ = 0;
    int completions_ = 0;
    int deals_ = 0;
};
