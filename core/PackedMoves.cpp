#include "PackedMoves.h"

#include <cstddef>
#include <initializer_list>
#include <utility>

namespace {
// The cell at (row, column), or -1 when that place is off the board.
int cellAt(int size, int row, int column)
{
    return row < 0 || column < 0 || row >= size || column >= size ? -1 : row * size + column;
}

// The cells that exist, in order, padded with -1; and the same as a mask.
PackedMoves::Neighbours existing(std::initializer_list<int> cells, PackedBoard& mask)
{
    PackedMoves::Neighbours kept;
    kept.fill(-1);
    int n = 0;
    mask = 0;
    for (int cell : cells)
        if (cell >= 0) {
            kept[std::size_t(n++)] = cell;
            mask |= PackedBoard(1) << cell;
        }
    return kept;
}

// A table for each size the game offers, from MinSize up.
template <std::size_t... Step>
std::array<PackedMoves, sizeof...(Step)> tablesFor(std::index_sequence<Step...>)
{
    return {PackedMoves(MinSize + int(Step))...};
}
} // namespace

const PackedMoves& PackedMoves::of(int size)
{
    static const auto tables = tablesFor(std::make_index_sequence<SizeCount>{});
    return tables[std::size_t(size - MinSize)];
}

PackedMoves::PackedMoves(int size) : size_(size)
{
    for (int cell = 0; cell < cells(); ++cell) {
        const int r = cell / size;
        const int c = cell % size;
        plusCells_[cell] = existing({cellAt(size, r, c - 1), cellAt(size, r, c + 1), cellAt(size, r - 1, c),
                                     cellAt(size, r + 1, c)}, plus_[cell]);
        diagCells_[cell] = existing({cellAt(size, r - 1, c - 1), cellAt(size, r - 1, c + 1),
                                     cellAt(size, r + 1, c - 1), cellAt(size, r + 1, c + 1)}, diag_[cell]);
    }
}
