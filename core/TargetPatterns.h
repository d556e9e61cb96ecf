#pragma once
#include <cstdint>
#include <vector>

// The fifteen target pictures: for each pattern (0..4) and board size (3..5), which cells
// hold a diagonal piece. Laying the target and testing for completion both read this table.
class TargetPatterns {
public:
    static constexpr int Count = 5;

    static bool isValidPattern(int pattern);
    static bool isValidSize(int size);
    // CellDiag or CellPlus for cell i of the target; only for a valid pattern and size.
    static int16_t targetValue(int pattern, int size, int cell);
    // The cells of a target that hold the diagonal piece; none for a pattern or size the table
    // does not know.
    static std::vector<int> targetDiagonals(int pattern, int size);
    // Whether `piece` at the cell is what the current target has there. A pattern or size the
    // table does not know has nothing to differ from, and any value but the target's other
    // piece counts as matching: the one test behind Checkpattern, the differing cells and
    // what readers are told.
    static bool cellMatches(int cell, int16_t piece);
};

// -1 while the board differs from the current target, 0 when every cell matches.
int16_t Checkpattern();
// The cells where the board holds the piece the target does not, in reading order
// (TargetPatterns::cellMatches), so the game is complete exactly when there are none.
std::vector<int> differingCells();
