#pragma once
#include "core/GameState.h"

#include <vector>

// The game's record read back for comparing: the board's cells, and the cells of the last
// pass of a deal (its history), for the record's own size unless another is given.
class StateCells {
public:
    static std::vector<int16_t> board(int size = state().SizeX)
    {
        return std::vector<int16_t>(state().Board, state().Board + size * size);
    }
    static std::vector<int> lastPass(int size = state().SizeX)
    {
        return std::vector<int>(state().Hist + 1, state().Hist + 1 + 2 * size);
    }
};
