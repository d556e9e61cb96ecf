#include "BoardNumbering.h"

#include "SquareSymmetry.h"

#include <algorithm>
#include <bit>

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
// condition there costs a second pass. So the cells flipped by the fewest moves come first and
// the parity cells (never flipped alone) last, the cell left out (the centre) the last of all.
// Cells go in whole orbits of the board's mirrors and half turn, filling the six bits of a
// word and the six of a block's words with whole orbits where they fit: a symmetry of the
// target then maps words to words and blocks to blocks (BoardSymmetry).
BoardNumbering::BoardNumbering(int size, PackedBoard target) : size_(size)
{
    const PackedMoves moves(size);
    const int cells = size * size;
    std::vector<std::vector<int>> orbits;
    std::vector<bool> placed(static_cast<std::size_t>(cells), false);
    for (int cell = 0; cell < cells; ++cell) {
        if (placed[std::size_t(cell)])
            continue;
        std::vector<int> orbit = {cell};
        placed[std::size_t(cell)] = true;
        for (int e = 0; e < SquareSymmetry::Elements; ++e) {
            const int image = SquareSymmetry::image(size, SquareSymmetry::Element(e), cell);
            if (!placed[std::size_t(image)]) {
                placed[std::size_t(image)] = true;
                orbit.push_back(image);
            }
        }
        orbits.push_back(orbit);
    }
    std::stable_sort(orbits.begin(), orbits.end(), [&](const std::vector<int>& a, const std::vector<int>& b) {
        const bool pa = evenPlace(size, a[0]), pb = evenPlace(size, b[0]);
        if (pa != pb)
            return pb;
        const int fa = flippedBy(moves, a[0]), fb = flippedBy(moves, b[0]);
        return fa != fb ? fa < fb : a.size() > b.size();
    });
    if (size % 2 == 1) {
        // The centre where it is a parity cell (then the one orbit of a single cell, and every
        // symmetry keeps it), else the last parity cell.
        const auto centre = std::find(orbits.begin(), orbits.end(), std::vector<int>{cells / 2});
        if (evenPlace(size, cells / 2)) {
            leftOut_ = cells / 2;
            orbits.erase(centre);
        } else {
            leftOut_ = orbits.back().back();
            orbits.back().pop_back();
            if (orbits.back().empty())
                orbits.pop_back();
        }
    }
    std::vector<int> order = inGroups(orbits, {6, 6});
    bitOf_.fill(-1);
    if (leftOut_ >= 0) {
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

// The orbits' cells in order, each group of the given sizes (then the rest) filled first with
// the orbits that fit whole, in their order; where none fits, the next orbit's cells fill it.
std::vector<int> BoardNumbering::inGroups(std::vector<std::vector<int>> orbits, std::vector<int> groups)
{
    std::vector<int> order;
    for (const int group : groups) {
        int left = group;
        for (auto orbit = orbits.begin(); orbit != orbits.end() && left > 0;)
            if (int(orbit->size()) <= left) {
                order.insert(order.end(), orbit->begin(), orbit->end());
                left -= int(orbit->size());
                orbit = orbits.erase(orbit);
            } else {
                ++orbit;
            }
        for (; left > 0 && !orbits.empty(); --left) {
            order.push_back(orbits.front().front());
            orbits.front().erase(orbits.front().begin());
            if (orbits.front().empty())
                orbits.erase(orbits.begin());
        }
    }
    for (const std::vector<int>& orbit : orbits)
        order.insert(order.end(), orbit.begin(), orbit.end());
    return order;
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
