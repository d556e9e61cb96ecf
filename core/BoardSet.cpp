#include "BoardSet.h"

#include <algorithm>
#include <bit>

namespace {
// Board numbers' low six bits choose the bit within a word, the rest choose the word.
constexpr int WordBits = 6;
constexpr uint64_t LowMask = 63;

// Bits whose position has bit j clear, for j = 0..5.
constexpr uint64_t PositionBitClear[WordBits] = {
    0x5555555555555555ull, 0x3333333333333333ull, 0x0f0f0f0f0f0f0f0full,
    0x00ff00ff00ff00ffull, 0x0000ffff0000ffffull, 0x00000000ffffffffull};

// Moves each bit at position p of `word` to position p ^ low.
uint64_t permuteWithinWord(uint64_t word, uint64_t low)
{
    for (int j = 0; j < WordBits; ++j)
        if (low & (uint64_t(1) << j)) {
            const int shift = 1 << j;
            const uint64_t keep = PositionBitClear[j];
            word = ((word >> shift) & keep) | ((word & keep) << shift);
        }
    return word;
}
} // namespace

BoardSet::BoardSet(int cells)
    : cells_(cells), words_(std::max<size_t>(1, (size_t(1) << cells) >> WordBits), 0)
{
}

void BoardSet::clear()
{
    std::fill(words_.begin(), words_.end(), 0);
}

bool BoardSet::empty() const
{
    return std::all_of(words_.begin(), words_.end(), [](uint64_t w) { return w == 0; });
}

int64_t BoardSet::count() const
{
    int64_t n = 0;
    for (uint64_t w : words_)
        n += std::popcount(w);
    return n;
}

void BoardSet::remove(const BoardSet& other)
{
    for (size_t i = 0; i < words_.size(); ++i)
        words_[i] &= ~other.words_[i];
}

void BoardSet::add(const BoardSet& other)
{
    for (size_t i = 0; i < words_.size(); ++i)
        words_[i] |= other.words_[i];
}

void BoardSet::addMovedBy(const BoardSet& from, const PackedMoves& moves, int cell)
{
    const PackedBoard plus = moves.plusMask(cell);
    const PackedBoard diag = moves.diagMask(cell);
    const uint64_t plusLow = plus & LowMask, diagLow = diag & LowMask;
    const size_t plusHigh = plus >> WordBits, diagHigh = diag >> WordBits;
    const uint64_t* in = from.words_.data();
    uint64_t* out = words_.data();
    const size_t n = words_.size();
    if (cell < WordBits) {
        // The piece on the cell is told by the bit's position within the word.
        const uint64_t plusBits = PositionBitClear[cell];
        for (size_t w = 0; w < n; ++w)
            if (const uint64_t x = in[w]) {
                if (const uint64_t p = x & plusBits)
                    out[w ^ plusHigh] |= permuteWithinWord(p, plusLow);
                if (const uint64_t d = x & ~plusBits)
                    out[w ^ diagHigh] |= permuteWithinWord(d, diagLow);
            }
        return;
    }
    // The piece on the cell is told by the word's number: runs of `run` words hold the plus
    // piece there, and the next `run` the diagonal one.
    const size_t run = size_t(1) << (cell - WordBits);
    for (size_t start = 0; start < n; start += 2 * run) {
        for (size_t w = start; w < start + run; ++w)
            if (const uint64_t x = in[w])
                out[w ^ plusHigh] |= permuteWithinWord(x, plusLow);
        for (size_t w = start + run; w < start + 2 * run; ++w)
            if (const uint64_t x = in[w])
                out[w ^ diagHigh] |= permuteWithinWord(x, diagLow);
    }
}
