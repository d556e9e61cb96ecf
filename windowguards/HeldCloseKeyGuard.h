#pragma once
#include "platform/Platform.h"

#include <QObject>
#include <QTimer>

class QWidget;

// One key press closes one window. A window manager that binds a key to closing (Alt+F4)
// closes the window with the focus again on each repeat of that key held down, and once one
// of the program's windows has closed the main window has the focus: held a moment too long,
// the key would end the whole game. The window manager's grab keeps those keys from the
// program, so when it closes another of the program's windows the guard looks at the
// keyboard: the keys held then (modifiers aside) put a close in doubt until any of them is let
// go. Only while in doubt does it look again, a few times a second, and it keeps nothing after.
// A close request for the main window while in doubt is the held key's repeat and is ignored;
// a click, a close with no key held, and a window system that tells no keys are always taken.
class HeldCloseKeyGuard : public QObject {
public:
    HeldCloseKeyGuard(QWidget& mainWindow, Platform& platform, QObject* parent);

    // True when a close request for the main window, asked now, is the repeat of the keys that
    // closed another window.
    bool isRepeatOfAnotherClose();
    // The window system closed another window of the program.
    void otherWindowClosed();
    bool closeInDoubt() const { return watched_.any(); }

    // How often the keyboard is looked at while a close is in doubt.
    static constexpr int LookIntervalMs = 25;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Ends the doubt once any watched key is up.
    void lookAgain();
    void endDoubt();

    QWidget& mainWindow_;
    Platform& platform_;
    QTimer look_;
    HeldKeys watched_;
};
