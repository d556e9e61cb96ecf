#pragma once
#include "BoardNumbering.h"
#include "BoardSet.h"
#include "BoardSymmetry.h"
#include "IndexedMoves.h"
#include "LayerCrew.h"
#include "WordArray.h"
#include "core/PackedMoves.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

// The shortest way home for every board of one size and target: a breadth-first search from
// the target over all boards of its half (BoardNumbering), a whole layer of boards moved at
// once. Since every move undoes itself, the moves that lead out from the target also lead
// back, and a board's distance from the target is the fewest moves that solve it.
//
// The table keeps each board's distance modulo 3 in two bits, with 0 for a board that cannot
// be reached, for the canonical blocks only (BoardSymmetry): 1 MB at 5×5 for a target its
// mirrors keep, 2 MB for one only the half turn keeps. A board's neighbours lie one move
// nearer, as far, or one move farther, three different values modulo 3, so the neighbour one
// less modulo 3 is one move nearer: that is the best move, and following best moves home
// counts the exact distance.
// The table keeps two bits for each of the 2^24 boards of a 5×5 half (4 MB); a 6×6 half would
// take 2^35, 8 GiB.
static_assert(MaxSize <= 5, "the exact search behind the hint holds every board of a size in memory: MaxSize can be at most 5");

class Solver {
public:
    static constexpr int Unreachable = -1;
    // Told each layer of the search as it is found: its distance and its boards, as numbers
    // of numbering().
    using LayerSeen = std::function<void(int distance, const BoardSet& layer)>;

    struct Options {
        // Threads for the large layers; 0 takes the cores the machine has free.
        int threads = 1;
        // Set from elsewhere to stop the search at the next step; the table is then incomplete.
        const std::atomic<bool>* stop = nullptr;
        LayerSeen layerSeen;
    };

    Solver(int size, int pattern);
    Solver(int size, int pattern, const Options& options);

    int size() const { return moves_.size(); }
    int pattern() const { return pattern_; }
    PackedBoard target() const { return target_; }
    const PackedMoves& moves() const { return moves_; }
    const BoardNumbering& numbering() const { return indexed_.numbering(); }
    // False when the search was stopped before it ended; such a table answers nothing.
    bool complete() const { return complete_; }

    // Fewest moves from `board` to the target, or Unreachable.
    int distance(PackedBoard board) const;
    // What the table keeps of `board`: its fewest moves modulo 3, or Unreachable.
    int distanceModuloThree(PackedBoard board) const;
    // A cell whose click brings `board` one move closer; -1 on the target or when unreachable.
    int bestMove(PackedBoard board) const;
    // The most moves any board needs.
    int farthest() const { return int(layers_.size()) - 1; }
    // Boards the target can be reached from.
    int64_t reachable() const;
    // Memory the answers keep.
    size_t bytes() const { return codes_.size() * sizeof(uint64_t); }

    // The target of a pattern at a size, packed.
    static PackedBoard targetOf(int size, int pattern);

private:
    void search(const Options& options);
    // One layer found from the words of `layer` listed in `holding`, word by word, and the words
    // of the new layer listed in `nextHolding` where it has fewer than `listBelow` boards (and
    // is pushed in its turn). Returns the new layer's boards.
    int64_t push(const BoardSet& layer, BoardSet& next, const std::vector<uint32_t>& holding,
                 std::vector<uint32_t>& nextHolding, int distance, int64_t listBelow);
    std::vector<uint8_t> blocksReached(const std::vector<uint32_t>& fromWords) const;
    // One layer gathered by the crew over every block. Returns the new layer's boards.
    int64_t gather(const BoardSet& layer, BoardSet& next, int distance, LayerCrew& crew, const Options& options);
    bool stopped(const Options& options) const;
    // Where each of `threads` threads' range of blocks begins, and the end: an even share of
    // the canonical blocks.
    std::vector<size_t> shares(int threads) const;
    // Keeps the boards of `next` not reached before in `block` as `distance`, and marks the
    // block if it found none or is now full; returns how many boards there were.
    int64_t settle(BoardSet& next, int distance, size_t block);
    // The same for a block the symmetry copies from its canonical block, settled before (the
    // table keeps canonical blocks only). The block is written whole.
    int64_t copyImage(BoardSet& next, size_t block);
    // 0 for a board never reached, else its distance modulo 3, plus one.
    unsigned code(PackedBoard board) const;
    // Where the word of the codes' low bits for a number of a canonical block lies in codes_;
    // the word of their high bits lies a block's words further.
    size_t lowPlaneWord(uint32_t canonicalNumber) const;

    PackedMoves moves_;
    IndexedMoves indexed_;
    BoardSymmetry symmetry_;
    int pattern_;
    PackedBoard target_;
    // Two planes for each canonical block (BoardSymmetry), a bit a number each: the block's
    // words of the codes' low bits, then its words of their high bits.
    WordArray codes_;
    // For each block during the search: the last layer found nothing there; every board there
    // has been reached.
    std::vector<uint8_t> emptyBlocks_, fullBlocks_;
    // Boards each block's last layer found there.
    std::vector<int64_t> foundIn_;
    // Where each thread's blocks begin.
    std::vector<size_t> gatherFrom_;
    std::vector<int64_t> layers_;
    bool complete_ = false;
};
