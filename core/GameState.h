#pragma once
#include <cstdint>

// The whole state of a game. One instance lives for the run (state()); the game and the
// windows read and write its fields directly, all on the one event thread.
struct GameState {
    // The board is square: SizeY always holds the same value as SizeX (setSize sets both), and
    // cell i lies in column i % SizeX and row i / SizeY.
    int16_t SizeX = 0;
    int16_t SizeY = 0;
    int16_t PitchX = 0;
    int16_t PitchY = 0;
    int16_t Board[100] = {};
    // The cells of the last deal's last pass, counted from 1: Hist[1] to Hist[2 * SizeX];
    // Hist[0] is never used.
    int16_t Hist[100] = {};
    int16_t Count = 0;
    int16_t Mode = 0;
    int16_t Pattern = 0;
    int16_t FrameH = 0;

    // The one way the size is set: an N×N board.
    void setSize(int n) { SizeX = SizeY = static_cast<int16_t>(n); }
};

inline constexpr int16_t CellPlus = 1;
inline constexpr int16_t CellDiag = 2;

inline constexpr int16_t ModeIdle = 0;
inline constexpr int16_t ModeAuto = -1;
inline constexpr int16_t ModePlay = 1;

// Truth values in 16-bit numbers: true is -1, false is 0.
inline constexpr int16_t True16 = -1;
inline constexpr int16_t False16 = 0;

// The board sizes the game offers, MinSize × MinSize to MaxSize × MaxSize.
inline constexpr int MinSize = 3;
inline constexpr int MaxSize = 5;
inline constexpr int SizeCount = MaxSize - MinSize + 1;
inline constexpr int MaxCells = MaxSize * MaxSize;

GameState& state();

// Starts over from an all-zero record; for tests and for a fresh run of the windows.
void resetState();
