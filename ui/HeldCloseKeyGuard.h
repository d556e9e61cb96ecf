#pragma once
#include "platform/Platform.h"

#include <QObject>
#include <cstdint>

class QWidget;

// One key press closes one window. A window manager that binds a key to closing (Alt+F4)
// closes the window with the focus again on each repeat of that key held down, and once one
// of the program's windows has closed the main window has the focus: held a moment too long,
// the key would end the whole game. When the window manager closes another of the program's
// windows, the keys held at the moment it was asked are noted; a close request for the main
// window asked while every one of them was held still, none let go in between, is their
// repeat and is ignored. The moments are the window system's own, carried by each request,
// so a program running late judges as one running on time. A click, a request with no keys
// held or with the keys pressed anew, and a window system that does not tell its keys are
// always taken.
class HeldCloseKeyGuard : public QObject {
public:
    HeldCloseKeyGuard(QWidget& mainWindow, Platform& platform, QObject* parent);

    // True when the window system's last close request, for the main window, is the repeat
    // of the keys that closed another window.
    bool isRepeatOfAnotherClose();
    // The window system closed another window of the program.
    void otherWindowClosed(const QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& mainWindow_;
    const KeyTimeline* keys_;
    HeldKeys watched_;
    uint32_t watchedSince_ = 0;
};
