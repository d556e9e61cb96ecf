/*
 * Adds counting and recording around the real platform's event pump, message boxes and help calls.
 * The counters are shared between calls: a deal that pumps too long ends the program, and an open
 * box makes a nested request return at once.
 */
#include "TestPlatform.h"

#include "core/GameDisplay.h"
#include "core/GameState.h"
#include "platform/WinHelp.h"

namespace {
// A deal makes 2N moves a pass and ends a pass on the target only by rare chance, so this many
// pumps in a row while dealing means a deal that cannot end.
constexpr int RunawayPumps = 20000;
} // namespace

void TestPlatform::pumpEvents()
{
    ++pumps;
    // One pump outside ModeAuto sets the count back to zero, so only an unbroken stretch adds up;
    // the 20001st pump trips the limit.
    pumpsWhileDealing = state().Mode == ModeAuto ? pumpsWhileDealing + 1 : 0;
    if (pumpsWhileDealing > RunawayPumps && !ended) {
        runaway = QString("a deal let events run %1 times in a row and never ended").arg(RunawayPumps);
        endProgram();
        return;
    }
    QtPlatform::pumpEvents();
    if (onPump)
        onPump(pumps);
}

int TestPlatform::messageBox(QWidget* owner, const std::string& title, const std::string& text, int style)
{
    if (boxesOpen > 0) {
        boxesOverABox.push_back(text);
        return style == GameDisplay::StyleYesNoExclamation ? GameDisplay::AnswerNo : GameDisplay::AnswerCancel;
    }
    ++boxesOpen;
    const int answer = QtPlatform::messageBox(owner, title, text, style);
    --boxesOpen;
    return answer;
}

uint32_t TestPlatform::WinHelpA(QWidget* hWndMain, const char* lpszHelp, uint32_t uCommand, uintptr_t dwData)
{
    // The data word is read as a string only for HELP_PARTIALKEY, and copied, so the record does
    // not depend on the caller's buffer.
    const std::string keyword =
        uCommand == HELP_PARTIALKEY && dwData ? std::string(reinterpret_cast<const char*>(dwData)) : std::string();
    helpCalls.push_back({lpszHelp ? lpszHelp : "", uCommand, dwData, keyword});
    return openRealHelp ? QtPlatform::WinHelpA(hWndMain, lpszHelp, uCommand, dwData) : 1;
}

void TestPlatform::newRun()
{
    ended = false;
    pumps = 0;
    pumpsWhileDealing = 0;
    runaway.clear();
}

void TestPlatform::reset(uint32_t seed)
{
    random_ = ScriptedRandom(seed);
    newRun();
    endings = 0;
    onPump = nullptr;
    onEnd = nullptr;
    helpCalls.clear();
    boxesOverABox.clear();
    boxesOpen = 0;
    openRealHelp = false;
    keysHeld = HeldKeys();
    keyboardLooks = 0;
}
