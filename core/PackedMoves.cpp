#include "PackedMoves.h"

namespace {
// Bit of the cell at (row, column), or nothing when that place is off the board.
PackedBoard cellBit(int size, int row, int column)
{
    if (row < 0 || column < 0 || row >= size || column >= size)
        return 0;
    return PackedBoard(1) << (row * size + column);
}
} // namespace

PackedMoves::PackedMoves(int size) : size_(size)
{
    for (int cell = 0; cell < cells(); ++cell) {
        const int r = cell / size;
        const int c = cell % size;
        plus_[cell] = cellBit(size, r, c - 1) | cellBit(size, r, c + 1) | cellBit(size, r - 1, c)
            | cellBit(size, r + 1, c);
        diag_[cell] = cellBit(size, r - 1, c - 1) | cellBit(size, r - 1, c + 1) | cellBit(size, r + 1, c - 1)
            | cellBit(size, r + 1, c + 1);
    }
}
