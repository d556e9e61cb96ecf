#pragma once
#include "GameState.h"

#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <vector>

// A set of cells as a bit for each cell.
constexpr uint32_t cellSet(std::initializer_list<int> cells)
{
    uint32_t set = 0;
    for (const int cell : cells)
        set |= uint32_t(1) << cell;
    return set;
}

// One pattern's cells for every size, exactly one set a size: a size added to the game without
// its picture in every pattern does not build.
template <typename... Sets>
constexpr std::array<uint32_t, SizeCount> forEachSize(Sets... sets)
{
    static_assert(sizeof...(Sets) == SizeCount,
                  "each target pattern gives one set of cells for every size from MinSize to MaxSize");
    return {sets...};
}

// The target pictures: for each pattern and board size (MinSize..MaxSize), the cells that hold
// a diagonal piece. Laying the target and testing for completion both read this table; the
// settings dialog offers a pattern for each row.
inline constexpr std::array<uint32_t, SizeCount> TargetDiagonals[] = {
    forEachSize(cellSet({}), cellSet({}), cellSet({})),
    forEachSize(cellSet({4}), cellSet({5, 6, 9, 10}), cellSet({6, 7, 8, 11, 12, 13, 16, 17, 18})),
    forEachSize(cellSet({0, 2, 4, 6, 8}), cellSet({0, 3, 5, 6, 9, 10, 12, 15}), cellSet({0, 4, 6, 8, 12, 16, 18, 20, 24})),
    forEachSize(cellSet({1, 3, 4, 5, 7}), cellSet({1, 2, 4, 7, 8, 11, 13, 14}),
                cellSet({2, 6, 7, 8, 10, 11, 13, 14, 16, 17, 18, 22})),
    forEachSize(cellSet({2, 3, 5, 6}), cellSet({2, 4, 11, 13}), cellSet({3, 5, 6, 8, 16, 18, 19, 21})),
};

class TargetPatterns {
public:
    static constexpr int Count = int(std::size(TargetDiagonals));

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
