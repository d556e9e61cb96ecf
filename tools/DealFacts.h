#pragma once
#include <cstdint>

// Facts about the games a deal can give, found by playing the game's own moves (GameCore)
// over every board of a size: the number of moves within which each of them can be solved,
// and how many different boards a deal can leave.
struct DealFacts {
    int size = 0;
    int pattern = 0;
    // Every board a deal can give goes back to the target in at most this many moves.
    int solvedWithin = 0;
    // Different boards a deal can give; -1 when not counted.
    int64_t dealtBoards = -1;
};

class DealSearch {
public:
    // `countBoards`: also count the boards a deal can give (a walk over every board and last
    // move, which takes long at 5×5).
    static DealFacts factsFor(int size, int pattern, bool countBoards);
};
