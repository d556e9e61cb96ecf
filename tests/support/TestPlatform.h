#pragma once
#include "QtPlatform.h"
#include "ScriptedRandom.h"

#include <functional>
#include <vector>

// The real message boxes and event loop, with a seeded random source, help requests written
// down, and an end of the program that is only recorded, so a test can check what follows.
class TestPlatform : public QtPlatform {
public:
    struct HelpCall {
        std::string file;
        uint32_t command;
        std::string keyword;
    };

    RandomSource& random() override { return random_; }
    void pumpEvents() override;
    uint32_t winHelp(QWidget* owner, const std::string& helpFile, uint32_t command, uintptr_t data) override;
    void endProgram() override
    {
        ended = true;
        ++endings;
        if (onEnd)
            onEnd();
    }
    bool programEnded() const override { return ended; }

    void reset(uint32_t seed);

    ScriptedRandom random_{1};
    bool ended = false;
    int endings = 0;
    int pumps = 0;
    // Runs inside the pump with its running number, as events that arrive then would.
    std::function<void(int)> onPump;
    std::function<void()> onEnd;
    std::vector<HelpCall> helpCalls;
    bool openRealHelp = false;
};
