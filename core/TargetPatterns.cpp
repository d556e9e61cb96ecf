/*
 * Reads the target bit table one cell at a time and compares the current game state with it.
 * Checkpattern asks differingCells, which asks cellMatches for each cell, so completion and the
 * differing list agree.
 */
#include "TargetPatterns.h"

#include "GameState.h"

#include <vector>

bool TargetPatterns::isValidPattern(int pattern)
{
    return pattern >= 0 && pattern < Count;
}

bool TargetPatterns::isValidSize(int size)
{
    return size >= MinSize && size <= MaxSize;
}

int16_t TargetPatterns::targetValue(int pattern, int size, int cell)
{
    // At 4×4, pattern 1 has bits 5, 6, 9 and 10 set: cell 6 gives CellDiag, cell 4 CellPlus.
    return (TargetDiagonals[pattern][size - MinSize] >> cell) & 1 ? CellDiag : CellPlus;
}

std::vector<int> TargetPatterns::targetDiagonals(int pattern, int size)
{
    std::vector<int> diagonals;
    if (isValidPattern(pattern) && isValidSize(size))
        for (int cell = 0; cell < size * size; ++cell)
            if ((TargetDiagonals[pattern][size - MinSize] >> cell) & 1)
                diagonals.push_back(cell);
    return diagonals;
}

bool TargetPatterns::cellMatches(int cell, int16_t piece)
{
    const GameState& g = state();
    // Must come before targetValue, which indexes the table unchecked.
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
    // An unknown pattern or size also yields False16, since no cell then differs.
    return differingCells().empty() ? False16 : True16;
}
