#pragma once
#include <QtGlobal>

// Stands guard while the application opens its display. Qt's messages are held meanwhile;
// if the display cannot be opened (Qt ends the run with a fatal message), the guard prints
// one line of its own and exits with status 1 instead of Qt's report and an abort. Once the
// display is open, release() lets the held messages out as usual.
class DisplayGuard {
public:
    // `display` names the display being opened, for the message (it may be nullptr).
    DisplayGuard(const char* program, const char* display);
    ~DisplayGuard();
    void release();

    // The line printed when there is no display; `display` is the one that could not be
    // opened, or nullptr when none is named, and `reason` what the window system said.
    static void reportNoDisplay(const char* program, const char* display, const char* reason = nullptr);

private:
    static void hold(QtMsgType type, const QMessageLogContext& context, const QString& message);
    bool released_ = false;
};
