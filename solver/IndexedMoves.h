#pragma once
#include "BoardNumbering.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

// The game's moves on board numbers (BoardNumbering), in the terms a set of numbers held as
// bits needs: a word of 64 numbers, a block of up to 64 words, the set's blocks.
//
// A click flips the number bits of one of two masks, as the clicked cell holds the plus piece
// or the diagonal one. Which piece that is, is the parity of some number bits (the cell's own
// bit; for a cell left out, its parity cells) with a fixed flip: the bits within a block give a
// pattern of 64 words, the bits of the block's number turn it over or not.
class IndexedMoves {
public:
    struct Move {
        uint32_t plus = 0, diag = 0;
        // The condition's bits within a block and, shifted down, those of the block's number.
        uint32_t inBlock = 0, ofBlock = 0;
        bool flip = false;
        // When the condition is one bit that splits a block into runs of at least a few words:
        // the runs' length in words, else 0.
        size_t run = 0;
        // For a block whose number leaves the condition as it is: the boards of each word that
        // hold the plus piece there, and those that hold the diagonal one.
        std::array<uint64_t, 64> plusKeep{}, diagKeep{};
    };

    explicit IndexedMoves(const BoardNumbering& numbering);

    const BoardNumbering& numbering() const { return numbering_; }
    int moves() const { return int(moves_.size()); }
    const Move& move(int cell) const { return moves_[size_t(cell)]; }
    size_t words() const { return words_; }
    size_t blockWords() const { return blockWords_; }
    size_t blocks() const { return words_ / blockWords_; }
    // Number bits within a block.
    int blockShift() const { return blockShift_; }
    // Whether `block`'s number turns the move's condition over.
    static bool turns(const Move& move, size_t block) { return std::popcount(block & move.ofBlock) % 2 == 1; }

private:
    BoardNumbering numbering_;
    size_t words_;
    size_t blockWords_;
    int blockShift_;
    std::vector<Move> moves_;
};
