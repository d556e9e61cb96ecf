#pragma once
#include "IndexedMoves.h"
#include "WordArray.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A set of board numbers (BoardNumbering) as a bit array over every number: 2^bits bits, 64
// to a machine word (2 MB for the numbers of a 5×5 search). Applying a move to every board of
// a set at once is a permutation of its bits, since the move is an exclusive-or with one of
// two masks.
class BoardSet {
public:
    // What a gathering pass may leave alone: the blocks (IndexedMoves) of the set it reads from
    // that hold nothing, and where a list of the blocks to fill is given (`fillCount`, in
    // order, within the words a pass is given), every other block of the set it fills. Either
    // may be null.
    struct Skips {
        const uint8_t* sourceEmpty = nullptr;
        const uint32_t* fill = nullptr;
        size_t fillCount = 0;
    };

    explicit BoardSet(int bits);
    // Words a set over all numbers of `bits` bits takes.
    static size_t wordsFor(int bits);

    int bits() const { return bits_; }
    size_t words() const { return words_.size(); }
    uint64_t word(size_t i) const { return words_[i]; }
    bool contains(PackedBoard board) const { return (words_[board >> 6] >> (board & 63)) & 1; }
    void insert(PackedBoard board) { words_[board >> 6] |= uint64_t(1) << (board & 63); }
    void clear();
    int64_t count() const;
    bool intersects(const BoardSet& other) const;

    // Adds every board that a click on `cell` makes of a board in `from`. Only the words
    // [first, last) of this set are written, both on block boundaries (IndexedMoves), so
    // threads that own separate ranges may fill one set at once.
    // `withinBlocksOnly` leaves out the pieces that move whole blocks and no bit within them,
    // which setBlockMoves takes for every cell at once.
    void addMovedBy(const BoardSet& from, const IndexedMoves& moves, int cell, size_t first, size_t last,
                    const Skips* skips = nullptr, bool withinBlocksOnly = false);
    // Sets each block of this set to what, for every cell, its pieces that move whole blocks
    // (no bit within a block) make of `from`: each block written once for all of them, and
    // whatever it held before gone. The blocks a skip leaves out keep what they held. The
    // words as for addMovedBy.
    void setBlockMoves(const BoardSet& from, const IndexedMoves& moves, size_t first, size_t last, const Skips* skips);
    // Adds every board one click on any cell makes of the boards in the listed words of
    // `from`: the cheaper road while only a few words hold boards.
    void addEveryMoveOf(const BoardSet& from, const IndexedMoves& moves, const std::vector<uint32_t>& fromWords);
    // this = this & ~other; this = this | other.
    void remove(const BoardSet& other);
    void add(const BoardSet& other);

    uint64_t* data() { return words_.data(); }
    const uint64_t* data() const { return words_.data(); }

    // Boards in `count` words, with the processor's population count where it has one.
    static int64_t countBits(const uint64_t* words, size_t count);

private:
    int bits_;
    WordArray words_;
};
