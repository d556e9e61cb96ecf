#pragma once
#include <cstdint>

class QWidget;

// The classic help call: a window, a help file name, a command and its data. The result is
// nonzero when the request was taken; callers are free to ignore it.
inline constexpr uint32_t HELP_CONTENTS = 0x0003;
inline constexpr uint32_t HELP_HELPONHELP = 0x0004;
inline constexpr uint32_t HELP_PARTIALKEY = 0x0105;

uint32_t WinHelpA(QWidget* hWndMain, const char* lpszHelp, uint32_t uCommand, uintptr_t dwData);
