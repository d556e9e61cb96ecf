#include "TestPlatform.h"

#include "WinHelp.h"

void TestPlatform::pumpEvents()
{
    ++pumps;
    QtPlatform::pumpEvents();
    if (onPump)
        onPump(pumps);
}

uint32_t TestPlatform::WinHelpA(QWidget* hWndMain, const char* lpszHelp, uint32_t uCommand, uintptr_t dwData)
{
    const std::string keyword =
        uCommand == HELP_PARTIALKEY && dwData ? std::string(reinterpret_cast<const char*>(dwData)) : std::string();
    helpCalls.push_back({lpszHelp ? lpszHelp : "", uCommand, dwData, keyword});
    return openRealHelp ? QtPlatform::WinHelpA(hWndMain, lpszHelp, uCommand, dwData) : 1;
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
