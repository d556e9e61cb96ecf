#include "TargetPatterns.h"

#include "GameState.h"

#include <algorithm>
#include <vector>

namespace {

using Cells = std::vector<int>;

// [pattern][size - 3]: the cells holding a diagonal piece.
const Cells diagonalCells[TargetPatterns::Count][3] = {
    {{}, {}, {}},
    {{4}, {5, 6, 9, 10}, {6, 7, 8, 11, 12, 13, 16, 17, 18}},
    {{0, 2, 4, 6, 8}, {0, 3, 5, 6, 9, 10, 12, 15}, {0, 4, 6, 8, 12, 16, 18, 20, 24}},
    {{1, 3, 4, 5, 7}, {1, 2, 4, 7, 8, 11, 13, 14}, {2, 6, 7, 8, 10, 11, 13, 14, 16, 17, 18, 22}},
    {{2, 3, 5, 6}, {2, 4, 11, 13}, {3, 5, 6, 8, 16, 18, 19, 21}},
};

} // namespace

bool TargetPatterns::isValidPattern(int pattern)
{
    return pattern >= 0 && pattern < Count;
}

bool TargetPatterns::isValidSize(int size)
{
    return size >= 3 && size <= MaxSize;
}

int16_t TargetPatterns::targetValue(int pattern, int size, int cell)
{
    const Cells& cells = diagonalCells[pattern][size - 3];
    return std::find(cells.begin(), cells.end(), cell) != cells.end() ? CellDiag : CellPlus;
}

std::vector<int> TargetPatterns::targetDiagonals(int pattern, int size)
{
    return isValidPattern(pattern) && isValidSize(size) ? diagonalCells[pattern][size - 3] : Cells();
}

bool TargetPatterns::cellMatches(int cell, int16_t piece)
{
    const GameState& g = state();
    if (!isValidPattern(g.Pattern) || !isValidSize(g.SizeX))
        return true;
    const int16_t other = targetValue(g.Pattern, g.SizeX, cell) == CellDiag ? CellPlus : CellDiag;
    return piece != other;
}

std::vector<int> differingCells()
{
    const GameState& g = state();
    std::vector<int> cells;
    for (int i = 0; i < g.SizeX * g.SizeY; ++i)
        if (!TargetPatterns::cellMatches(i, g.Board[i]))
            cells.push_back(i);
    return cells;
}

int16_t Checkpattern()
{
    return differingCells().empty() ? False16 : True16;
}
