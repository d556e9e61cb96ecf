#pragma once

// The program's names, each written once: the title its windows and boxes carry, the help
// file it asks for, and the id the desktop knows it by (its launcher entry, icons and
// metadata carry the same id in their file names).
namespace ProgramNames {
inline constexpr const char* Title = "Tumblet";
inline constexpr const char* HelpFile = "Tumblet.hlp";
inline constexpr const char* DesktopId = "org.tumblet.tumblet";
} // namespace ProgramNames
