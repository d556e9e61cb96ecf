#pragma once
#include <cstdint>

// The commands of the help call (Platform::WinHelpA) and their numbers.
inline constexpr uint32_t HELP_CONTENTS = 0x0003;
inline constexpr uint32_t HELP_HELPONHELP = 0x0004;
inline constexpr uint32_t HELP_PARTIALKEY = 0x0105;
