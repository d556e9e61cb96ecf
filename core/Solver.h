#pragma once
#include "BoardSet.h"
#include "PackedMoves.h"

#include <cstdint>
#include <vector>

// The shortest way home for every board of one size and target: a breadth-first search from
// the target over all 2^cells boards, a whole layer of boards moved at once. Since every move
// undoes itself, the moves that lead out from the target also lead back, and a board's
// distance from the target is the fewest moves that solve it.
class Solver {
public:
    static constexpr int Unreachable = -1;

    // Searches at once; about a second for a 5×5 board on one core.
    Solver(int size, int pattern);

    int size() const { return moves_.size(); }
    int pattern() const { return pattern_; }
    PackedBoard target() const { return target_; }
    const PackedMoves& moves() const { return moves_; }

    // Fewest moves from `board` to the target, or Unreachable.
    int distance(PackedBoard board) const;
    // A cell whose click brings `board` one move closer; -1 on the target or when unreachable.
    int bestMove(PackedBoard board) const;
    // The most moves any board needs, and any board of `boards` (Unreachable for none).
    int farthest() const { return farthest_; }
    int farthestOf(const BoardSet& boards) const;
    // Boards the target can be reached from, and how many lie at each distance.
    int64_t reachable() const;
    const std::vector<int64_t>& boardsAtDistance() const { return layers_; }
    // Memory the answers keep.
    size_t bytes() const;

    // The target of a pattern at a size, packed.
    static PackedBoard targetOf(int size, int pattern);

private:
    void search();
    void record(const BoardSet& layer, int distance);

    PackedMoves moves_;
    int pattern_;
    PackedBoard target_;
    BoardSet reached_;
    // Distance bit p of every board, one set of boards a bit.
    std::vector<BoardSet> planes_;
    std::vector<int64_t> layers_;
    int farthest_ = 0;
};
