#pragma once
#include "Platform.h"

#include <QObject>
#include <QTimer>

class QWidget;

// One key press closes one window. A window manager that binds a key to closing (Alt+F4)
// closes the window with the focus again on each repeat of that key held down, and once one
// of the program's windows has closed the main window has the focus: held a moment too long,
// the key would end the whole game. When the window manager closes another of the program's
// windows while keys are held, those keys are watched; a close request for the main window
// that comes while every one of them is still held down, never released since, is their
// repeat and is ignored. A click, a request with no keys held or with the keys pressed
// anew, and a request where the window system does not tell its keys are always taken.
class HeldCloseKeyGuard : public QObject {
public:
    HeldCloseKeyGuard(QWidget& mainWindow, Platform& platform, QObject* parent);

    // True when a close request from the window system for the main window comes while the
    // keys held at another window's close are held still.
    bool isRepeatOfAnotherClose();
    // The window system closed another window of the program.
    void otherWindowClosed();
    // Keys held at another window's close are being watched for their release.
    bool watching() const { return watched_.any(); }

    // Often enough to see a key released and pressed again by hand (a press lasts 50 ms or more).
    static constexpr int WatchIntervalMs = 15;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Forgets the watched keys once any of them has been let go.
    void lookAtKeys();
    bool watchedStillHeld();

    QWidget& mainWindow_;
    Platform& platform_;
    HeldKeys watched_;
    QTimer watch_;
};
