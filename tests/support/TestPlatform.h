#pragma once
#include "ScriptedRandom.h"
#include "platform/QtPlatform.h"

#include <QString>
#include <functional>
#include <vector>

// The real message boxes and event loop, with a seeded random source, help requests written
// down, and an end of the program that is only recorded, so a test can check what follows.
class TestPlatform : public QtPlatform {
public:
    // A help call as it was made: the data word itself, and the keyword it pointed at.
    struct HelpCall {
        std::string file;
        uint32_t command;
        uintptr_t data;
        std::string keyword;
    };

    RandomSource& random() override { return random_; }
    // A box asked for while another is open is written down and answered No or Cancel
    // without showing, so a test sees it instead of waiting under two boxes.
    int messageBox(QWidget* owner, const std::string& title, const std::string& text, int style) override;
    void pumpEvents() override;
    uint32_t WinHelpA(QWidget* hWndMain, const char* lpszHelp, uint32_t uCommand, uintptr_t dwData) override;
    void endProgram() override
    {
        ended = true;
        ++endings;
        if (onEnd)
            onEnd();
    }
    bool programEnded() const override { return ended; }
    std::optional<HeldKeys> keysHeldNow() override
    {
        ++keyboardLooks;
        return keysHeld;
    }

    void reset(uint32_t seed);
    // For a new window on the same random source: the program running again, the pumps and
    // the runaway watch counted afresh.
    void newRun();

    ScriptedRandom random_{1};
    bool ended = false;
    int endings = 0;
    int pumps = 0;
    // Set, and the program ended, when a deal keeps pumping and never ends.
    QString runaway;
    int pumpsWhileDealing = 0;
    // Runs inside the pump with its running number, as events that arrive then would.
    std::function<void(int)> onPump;
    std::function<void()> onEnd;
    std::vector<HelpCall> helpCalls;
    std::vector<std::string> boxesOverABox;
    int boxesOpen = 0;
    bool openRealHelp = false;
    // The keys a test holds down; nullopt stands for a window system that tells none.
    std::optional<HeldKeys> keysHeld = HeldKeys();
    int keyboardLooks = 0;
};
