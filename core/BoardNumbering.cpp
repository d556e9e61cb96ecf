#include "BoardNumbering.h"

#include <algorithm>
#include <bit>
#include <numeric>

namespace {
bool evenPlace(int size, int cell)
{
    return (cell / size) % 2 == 0 && (cell % size) % 2 == 0;
}

// How many of the moves flip `cell`, as the plus piece and as the diagonal one.
int flippedBy(const PackedMoves& moves, int cell)
{
    int n = 0;
    for (int k = 0; k < moves.cells(); ++k)
        n += int((moves.plusMask(k) >> cell) & 1) + int((moves.diagMask(k) >> cell) & 1);
    return n;
}
} // namespace

BoardNumbering::BoardNumbering(int size) : size_(size), bits_(size * size)
{
    for (int cell = 0; cell < bits_; ++cell)
        cellOf_[size_t(cell)] = bitOf_[size_t(cell)] = cell;
    lookUp();
}

// The low bits of a number choose a bit within a machine word and a word within a block of
// the search; every move's mask bits there cost the search a step for each word, and a
// condition there costs a second pass. So the cells flipped by the fewest moves come first,
// the parity cells (never flipped alone) last, and the cell left out is the last of those.
BoardNumbering::BoardNumbering(int size, PackedBoard target) : size_(size)
{
    const PackedMoves moves(size);
    const int cells = size * size;
    std::vector<int> order(static_cast<std::size_t>(cells));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const bool pa = evenPlace(size, a), pb = evenPlace(size, b);
        return pa != pb ? pb : flippedBy(moves, a) < flippedBy(moves, b);
    });
    bitOf_.fill(-1);
    if (size % 2 == 1) {
        leftOut_ = order.back();
        order.pop_back();
        for (int cell = 0; cell < cells; ++cell)
            if (evenPlace(size, cell))
                parityCells_ |= PackedBoard(1) << cell;
        leftOutFlip_ = std::popcount(target & parityCells_) % 2 == 1;
    }
    bits_ = int(order.size());
    for (int bit = 0; bit < bits_; ++bit) {
        cellOf_[size_t(bit)] = order[size_t(bit)];
        bitOf_[size_t(order[size_t(bit)])] = bit;
    }
    if (leftOut_ >= 0)
        leftOutParity_ = bitsOf(parityCells_ & ~(PackedBoard(1) << leftOut_));
    lookUp();
}

uint32_t BoardNumbering::bitsOf(PackedBoard cells) const
{
    uint32_t bits = 0;
    for (int cell = 0; cell < size_ * size_; ++cell)
        if ((cells >> cell) & 1 && bitOf_[size_t(cell)] >= 0)
            bits |= uint32_t(1) << bitOf_[size_t(cell)];
    return bits;
}

void BoardNumbering::lookUp()
{
    for (int byte = 0; byte < 4; ++byte)
        for (uint32_t value = 0; value < 256; ++value)
            byteBits_[size_t(byte)][value] = bitsOf(PackedBoard(value) << (8 * byte) & ((PackedBoard(1) << (size_ * size_)) - 1));
}

int64_t BoardNumbering::numberOf(PackedBoard board) const
{
    if (leftOut_ >= 0 && (std::popcount(board & parityCells_) % 2 == 1) != leftOutFlip_)
        return OtherHalf;
    return int64_t(byteBits_[0][board & 255] | byteBits_[1][(board >> 8) & 255] | byteBits_[2][(board >> 16) & 255] |
                   byteBits_[3][(board >> 24) & 255]);
}

PackedBoard BoardNumbering::boardOf(uint32_t number) const
{
    PackedBoard board = 0;
    for (int bit = 0; bit < bits_; ++bit)
        board |= PackedBoard((number >> bit) & 1) << cellOf_[size_t(bit)];
    if (leftOut_ >= 0 && (std::popcount(number & leftOutParity_) % 2 == 1) != leftOutFlip_)
        board |= PackedBoard(1) << leftOut_;
    return board;
}
