#pragma once
#include <cstdint>

// What a search over every board of one size and target finds about the games a deal gives.
struct DealFacts {
    int size = 0;
    int pattern = 0;
    // Every board a deal can give goes back to the target in at most this many moves.
    int solvedWithin = 0;
    // Different boards a deal can give.
    int64_t dealtBoards = 0;
    // The most moves any board needs, dealt or not, and how many boards can be solved at all.
    int farthest = 0;
    int64_t solvableBoards = 0;
    // The cells in odd rows and odd columns, counted from 1, where no click changes whether an
    // even or an odd number of them differ from the target; 0 where some click does.
    int parityCells = 0;
};
