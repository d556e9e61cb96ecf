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

    // A piece of a cell whose move flips only bits of the block's number: it takes a whole
    // block to another, where the condition says the cell holds it.
    struct BlockPiece {
        uint32_t blockFlip = 0;
        // The move's condition, as for Move.
        uint32_t ofBlock = 0;
        // Whether the condition lies wholly in the block's number: then the piece takes the
        // block or not, as the block turns the condition; else, word by word, keep[turned].
        bool whole = false;
        bool takenWhenTurned = false;
        const uint64_t* keep[2] = {nullptr, nullptr};
    };

    explicit IndexedMoves(const BoardNumbering& numbering);
    // The block pieces point into the moves' keep patterns, which a move keeps where they are
    // and a copy would not.
    IndexedMoves(const IndexedMoves&) = delete;
    IndexedMoves& operator=(const IndexedMoves&) = delete;
    IndexedMoves(IndexedMoves&&) = default;

    const BoardNumbering& numbering() const { return numbering_; }
    int moves() const { return int(moves_.size()); }
    const Move& move(int cell) const { return moves_[size_t(cell)]; }
    const std::vector<BlockPiece>& blockPieces() const { return blockPieces_; }
    size_t words() const { return words_; }
    size_t blockWords() const { return blockWords_; }
    size_t blocks() const { return words_ / blockWords_; }
    // Number bits within a block.
    int blockShift() const { return blockShift_; }
    // Whether a move that flips the number bits of `mask` moves bits within a block (or only
    // whole blocks).
    bool movesWithinBlock(uint32_t mask) const { return (mask & ((uint32_t(1) << blockShift_) - 1)) != 0; }
    // Whether `block`'s number turns the move's condition over.
    static bool turns(const Move& move, size_t block) { return std::popcount(block & move.ofBlock) % 2 == 1; }

private:
    BoardNumbering numbering_;
    size_t words_;
    size_t blockWords_;
    int blockShift_;
    std::vector<Move> moves_;
    std::vector<BlockPiece> blockPieces_;

    // The block pieces of moves_, whose keep patterns they point into.
    void listBlockPieces();
};
