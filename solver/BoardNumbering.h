#pragma once
#include "core/PackedMoves.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

// The numbers the solver gives boards: each cell one bit of the number, in an order chosen for
// the search, and at odd sizes one cell left out. At an odd size every move keeps the parity of
// the cells in even rows and even columns (a plus piece flips two of them or none, a diagonal
// piece four or none), so only the boards of the target's parity can be reached: the last such
// cell is then told by the others and needs no bit, and the numbers cover exactly that half.
class BoardNumbering {
public:
    static constexpr int64_t OtherHalf = -1;

    // Every board of the size, each cell a bit in cell order (no cell left out).
    explicit BoardNumbering(int size);
    // The boards a search from `target` can reach, in the search's order.
    BoardNumbering(int size, PackedBoard target);

    int size() const { return size_; }
    // Bits in a number.
    int bits() const { return bits_; }
    // The cell that number bit `bit` holds.
    int cellOf(int bit) const { return cellOf_[std::size_t(bit)]; }
    // The bit that holds `cell`, or -1 for the cell left out.
    int bitOf(int cell) const { return bitOf_[std::size_t(cell)]; }
    // The cell left out, or -1.
    int leftOut() const { return leftOut_; }
    // The bits whose parity, with leftOutFlip(), gives the cell left out.
    uint32_t leftOutParity() const { return leftOutParity_; }
    bool leftOutFlip() const { return leftOutFlip_; }

    // The board's number, or OtherHalf for a board of the half the numbers leave out.
    int64_t numberOf(PackedBoard board) const;
    PackedBoard boardOf(uint32_t number) const;
    // A set of cells (a move's mask) as number bits; the cell left out drops, since a move
    // that flips it flips its parity cells too and the number keeps them.
    uint32_t bitsOf(PackedBoard cells) const;

private:
    static std::vector<int> inGroups(std::vector<std::vector<int>> orbits, std::vector<int> groups);
    void lookUp();

    int size_;
    int bits_ = 0;
    int leftOut_ = -1;
    uint32_t leftOutParity_ = 0;
    bool leftOutFlip_ = false;
    // Cells flipped in step with the cell left out (even row, even column), as a board mask.
    PackedBoard parityCells_ = 0;
    std::array<int, MaxCells> cellOf_{};
    std::array<int, MaxCells> bitOf_{};
    // Each byte of a board, as number bits: four lookups number a board.
    std::array<std::array<uint32_t, 256>, 4> byteBits_{};
};
