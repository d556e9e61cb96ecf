#pragma once
#include "PackedMoves.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// A set of boards of one size as a bit array over every board: 2^cells bits, 64 boards to a
// machine word (4 MB at 5×5). Applying a move to every board of a set at once is a
// permutation of its bits, since the move is an exclusive-or with one of two masks.
class BoardSet {
public:
    explicit BoardSet(int cells);

    int cells() const { return cells_; }
    size_t words() const { return words_.size(); }
    uint64_t word(size_t i) const { return words_[i]; }
    bool contains(PackedBoard board) const { return (words_[board >> 6] >> (board & 63)) & 1; }
    void insert(PackedBoard board) { words_[board >> 6] |= uint64_t(1) << (board & 63); }
    void clear();
    bool empty() const;
    int64_t count() const;
    size_t bytes() const { return words_.size() * sizeof(uint64_t); }

    // Adds every board that a click on `cell` makes of a board in `from`.
    void addMovedBy(const BoardSet& from, const PackedMoves& moves, int cell);
    // this = this & ~other; this = this | other.
    void remove(const BoardSet& other);
    void add(const BoardSet& other);

    uint64_t* data() { return words_.data(); }
    const uint64_t* data() const { return words_.data(); }

private:
    int cells_;
    std::vector<uint64_t> words_;
};
