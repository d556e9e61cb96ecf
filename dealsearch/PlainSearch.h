#pragma once
#include "core/PackedMoves.h"

#include <cstdint>
#include <vector>

// The plainest breadth-first search, board by board from the target, to hold the solver's
// table against: every board's fewest moves, or Unreachable.
class PlainSearch {
public:
    static constexpr uint8_t Unreachable = 255;
    static std::vector<uint8_t> distances(const PackedMoves& moves, PackedBoard target);
};
