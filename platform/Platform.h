#pragma once
#include <cstdint>
#include <string>

class QWidget;
class RandomSource;

// The services the game takes from its surroundings: modal message boxes, the event pump,
// the random source, the help engine and ending the program. Tests install their own.
class Platform {
public:
    virtual ~Platform() = default;

    // Title, text and a style of 0, 52 or 65; returns 1 (OK), 2 (Cancel), 6 (Yes) or 7 (No).
    virtual int messageBox(QWidget* owner, const std::string& title, const std::string& text, int style) = 0;
    virtual void pumpEvents() = 0;
    virtual RandomSource& random() = 0;
    virtual uint32_t winHelp(QWidget* owner, const std::string& helpFile, uint32_t command, uintptr_t data) = 0;
    // Ends the run at once. No game code may run after it; programEnded() tells it has.
    virtual void endProgram() = 0;
    virtual bool programEnded() const = 0;
};

Platform& platform();
// Installs a replacement (tests); nullptr goes back to the Qt platform.
void setPlatform(Platform* replacement);
