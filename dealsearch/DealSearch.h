#pragma once
#include "DealFacts.h"
#include "core/PackedMoves.h"
#include "solver/BoardSet.h"

// Finds the deal facts by breadth-first search over packed boards (Solver), and the boards a
// deal can give by following every deal's walk over whole sets of boards at once.
#include <string>

class DealSearch {
public:
    static DealFacts factsFor(int size, int pattern);
    // DealFacts::parityCells: every click flips an even number of those cells, or 0.
    static int parityCells(const PackedMoves& moves);
    // Every board a deal can give from the target, by the game's deal rule.
    static BoardSet dealtBoards(const PackedMoves& moves, PackedBoard target);
    // The boards of a set over every board, as the numbers of `numbering` (a board of the half it
    // leaves out is dropped).
    static BoardSet numbered(const BoardSet& boards, const BoardNumbering& numbering);
    // The facts as tumblet-dealfacts prints them, the pattern by the name the player sees.
    static std::string describe(const DealFacts& facts);
};
