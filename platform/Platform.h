#pragma once
#include "HeldKeys.h"

#include <cstdint>
#include <optional>
#include <string>

class QWidget;
class RandomSource;

// The services the game takes from its surroundings: modal message boxes, the event pump,
// the random source, the help engine, a look at the keyboard and ending the program. The
// main window is handed one when it is made; tests hand it their own.
class Platform {
public:
    virtual ~Platform() = default;

    // Title, text and a style of 0, 52 or 65; returns 1 (OK), 2 (Cancel), 6 (Yes) or 7 (No).
    virtual int messageBox(QWidget* owner, const std::string& title, const std::string& text, int style) = 0;
    virtual void pumpEvents() = 0;
    virtual RandomSource& random() = 0;
    // The help call: a window, a help file name, a command (WinHelp.h) and its data, which for
    // HELP_PARTIALKEY is the address of a NUL-terminated keyword. Nonzero when the request
    // was taken; callers are free to ignore it.
    virtual uint32_t WinHelpA(QWidget* hWndMain, const char* lpszHelp, uint32_t uCommand, uintptr_t dwData) = 0;
    // The keys other than modifiers held down at this moment; nullopt where the window system
    // does not tell them (Wayland, no screen). Asked only while a close is in doubt.
    virtual std::optional<HeldKeys> keysHeldNow() = 0;
    // Ends the run at once. No game code may run after it; programEnded() tells it has.
    virtual void endProgram() = 0;
    virtual bool programEnded() const = 0;
};
