#pragma once
#include "BoardSet.h"
#include "DealFacts.h"
#include "PackedMoves.h"

// Finds the deal facts by breadth-first search over packed boards (Solver), and the boards a
// deal can give by following every deal's walk over whole sets of boards at once.
#include <string>

class DealSearch {
public:
    static DealFacts factsFor(int size, int pattern);
    // Every board a deal can give from the target, by the game's deal rule.
    static BoardSet dealtBoards(const PackedMoves& moves, PackedBoard target);
    // The facts as tumblet-dealfacts prints them, the pattern by the name the player sees.
    static std::string describe(const DealFacts& facts);
};
