#pragma once
#include "GameState.h"

#include <array>
#include <cstdint>

// A board of up to 5×5 cells as one number: bit i is set where cell i holds the diagonal
// piece, clear where it holds the plus piece.
using PackedBoard = uint32_t;
static_assert(MaxCells <= 32, "a board packs into the 32 bits of PackedBoard: MaxSize can be at most 5");

// The first `cells` cells of a board as the game state holds it.
inline PackedBoard packBoard(const int16_t* board, int cells)
{
    PackedBoard packed = 0;
    for (int i = 0; i < cells; ++i)
        packed |= PackedBoard(board[i] == CellDiag) << i;
    return packed;
}

// The game's move rule, its one home: a click on cell k flips the cells that the piece on k
// points at, the four orthogonal neighbours for a plus piece (left, right, above, below) and
// the four diagonal ones for a diagonal piece (above left, above right, below left, below
// right), only those inside the board, in that order. Cell k itself never changes, so a move
// undone is the same move again. On packed boards a move is one exclusive-or.
class PackedMoves {
public:
    explicit PackedMoves(int size);
    // The table of a size the game offers (MinSize..MaxSize), made once.
    static const PackedMoves& of(int size);

    // The cells a click on `cell` flips, in the order the game flips them: up to four, the
    // rest -1.
    using Neighbours = std::array<int, 4>;
    const Neighbours& plusNeighbours(int cell) const { return plusCells_[cell]; }
    const Neighbours& diagNeighbours(int cell) const { return diagCells_[cell]; }

    int size() const { return size_; }
    int cells() const { return size_ * size_; }
    // Cells a click on `cell` flips when the cell holds the plus piece, and the diagonal one.
    PackedBoard plusMask(int cell) const { return plus_[cell]; }
    PackedBoard diagMask(int cell) const { return diag_[cell]; }
    PackedBoard maskFor(PackedBoard board, int cell) const
    {
        return (board >> cell) & 1 ? diag_[cell] : plus_[cell];
    }
    PackedBoard after(PackedBoard board, int cell) const { return board ^ maskFor(board, cell); }

private:
    int size_;
    std::array<PackedBoard, MaxCells> plus_{};
    std::array<PackedBoard, MaxCells> diag_{};
    std::array<Neighbours, MaxCells> plusCells_{};
    std::array<Neighbours, MaxCells> diagCells_{};
};
