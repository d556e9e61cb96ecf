#pragma once
#include "DealFacts.h"

// Finds the deal facts by breadth-first search over packed boards (Solver), and the boards a
// deal can give by following every deal's walk over whole sets of boards at once.
#include <string>

class DealSearch {
public:
    static DealFacts factsFor(int size, int pattern);
    // The facts as tumblet-dealfacts prints them, the pattern by the name the player sees.
    static std::string describe(const DealFacts& facts);
};
