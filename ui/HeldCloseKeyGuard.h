#pragma once
#include <QElapsedTimer>
#include <QObject>

class QWidget;

// One key press closes one window. A window manager that binds a key to closing (Alt+F4)
// closes the window with the focus again on each repeat of that key held down, and once one
// of the program's windows has closed the main window has the focus: held a moment too long,
// the key would end the whole game. The window manager's close request for the main window
// that follows its close of another of the program's windows within a key's repeat delay is
// taken as that same key held down, and so is each one after it while the key repeats.
class HeldCloseKeyGuard : public QObject {
public:
    HeldCloseKeyGuard(QWidget& mainWindow, QObject* parent);

    // True when a close request from the window system for the main window comes this soon
    // after it closed another window of the program, or after the last request taken so: a key
    // held down repeats for as long as it is held.
    bool isRepeatOfAnotherClose();

    // Longer than the repeat delay of X servers (660 ms) and desktops (500 ms).
    static constexpr qint64 RepeatDelayMs = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& mainWindow_;
    QElapsedTimer sinceOtherClosed_;
};
