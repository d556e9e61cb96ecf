#pragma once
#include "GameState.h"

#include <array>
#include <cstdint>

// A board of up to 5×5 cells as one number: bit i is set where cell i holds the diagonal
// piece, clear where it holds the plus piece.
using PackedBoard = uint32_t;

// The first `cells` cells of a board as the game state holds it.
inline PackedBoard packBoard(const int16_t* board, int cells)
{
    PackedBoard packed = 0;
    for (int i = 0; i < cells; ++i)
        packed |= PackedBoard(board[i] == CellDiag) << i;
    return packed;
}

// The game's move rule on packed boards. A click on cell k flips, with one exclusive-or, the
// cells that the piece on k points at: the four orthogonal neighbours for a plus piece, the
// four diagonal ones for a diagonal piece, only those inside the board. Cell k itself never
// changes, so a move undone is the same move again.
class PackedMoves {
public:
    explicit PackedMoves(int size);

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
    std::array<PackedBoard, 25> plus_{};
    std::array<PackedBoard, 25> diag_{};
};
