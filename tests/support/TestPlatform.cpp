#include "TestPlatform.h"

#include "WinHelp.h"

void TestPlatform::pumpEvents()
{
    ++pumps;
    QtPlatform::pumpEvents();
    if (onPump)
        onPump(pumps);
}

uint32_t TestPlatform::winHelp(QWidget* owner, const std::string& helpFile, uint32_t command, uintptr_t data)
{
    const std::string keyword =
        command == HELP_PARTIALKEY && data ? std::string(reinterpret_cast<const char*>(data)) : std::string();
    helpCalls.push_back({helpFile, command, keyword});
    return openRealHelp ? QtPlatform::winHelp(owner, helpFile, command, data) : 1;
}

void TestPlatform::reset(uint32_t seed)
{
    random_ = ScriptedRandom(seed);
    ended = false;
    endings = 0;
    pumps = 0;
    onPump = nullptr;
    onEnd = nullptr;
    helpCalls.clear();
    openRealHelp = false;
}
