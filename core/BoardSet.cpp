#include "BoardSet.h"

#include <algorithm>
#include <array>
#include <bit>
#include <utility>

namespace {
// Board numbers' low six bits choose the bit within a word, the rest choose the word.
constexpr int WordBits = 6;
constexpr uint64_t LowMask = 63;
constexpr uint64_t AllBits = ~uint64_t(0);

// Bits whose position has bit j clear, for j = 0..5.
constexpr uint64_t PositionBitClear[WordBits] = {
    0x5555555555555555ull, 0x3333333333333333ull, 0x0f0f0f0f0f0f0f0full,
    0x00ff00ff00ff00ffull, 0x0000ffff0000ffffull, 0x00000000ffffffffull};

// Swaps each group of 2^J bits with its neighbour: position p goes to p ^ 2^J.
template <int J>
constexpr uint64_t swapGroups(uint64_t word)
{
    constexpr int shift = 1 << J;
    return ((word >> shift) & PositionBitClear[J]) | ((word & PositionBitClear[J]) << shift);
}

// Moves each bit at position p of `word` to position p ^ Low, with no branch left at run time.
template <unsigned Low>
constexpr uint64_t permuted(uint64_t word)
{
    if constexpr ((Low & 1) != 0) word = swapGroups<0>(word);
    if constexpr ((Low & 2) != 0) word = swapGroups<1>(word);
    if constexpr ((Low & 4) != 0) word = swapGroups<2>(word);
    if constexpr ((Low & 8) != 0) word = swapGroups<3>(word);
    if constexpr ((Low & 16) != 0) word = swapGroups<4>(word);
    if constexpr ((Low & 32) != 0) word = swapGroups<5>(word);
    return word;
}

// Words [begin, end) of `out` gather the words of `in` at their own number ^ high, each moved
// within the word by Low where `keep` has bits. A block of words is first fetched in the
// exclusive-or's order, then moved in one straight loop the compiler turns into vector code.
template <unsigned Low>
void gatherBlockwise(uint64_t* __restrict out, const uint64_t* __restrict in, size_t begin, size_t end, size_t high,
                     uint64_t keep)
{
    constexpr size_t Block = 64;
    // Where the exclusive-or leaves blocks of words whole, each is read straight.
    if ((high & (Block - 1)) == 0 && (begin & (Block - 1)) == 0) {
        for (size_t w = begin; w < end; w += Block) {
            const size_t n = std::min(Block, end - w);
            const uint64_t* __restrict from = in + (w ^ high);
            for (size_t i = 0; i < n; ++i)
                out[w + i] |= permuted<Low>(from[i]) & keep;
        }
        return;
    }
    uint64_t fetched[Block];
    for (size_t w = begin; w < end; w += Block) {
        const size_t n = std::min(Block, end - w);
        for (size_t i = 0; i < n; ++i)
            fetched[i] = in[(w + i) ^ high];
        for (size_t i = 0; i < n; ++i)
            out[w + i] |= permuted<Low>(fetched[i]) & keep;
    }
}

// The same over only the runs of `run` words whose number has the run's bit as `diagonal`
// says (every word when run is 0): one call for a whole range, however short its runs.
template <unsigned Low>
void gatherWords(uint64_t* __restrict out, const uint64_t* __restrict in, size_t begin, size_t end, size_t high,
                 uint64_t keep, size_t run, bool diagonal)
{
    if (run == 0) {
        gatherBlockwise<Low>(out, in, begin, end, high, keep);
        return;
    }
    for (size_t start = begin & ~(run - 1); start < end; start += run)
        if (((start & run) != 0) == diagonal)
            gatherBlockwise<Low>(out, in, std::max(start, begin), std::min(start + run, end), high, keep);
}

using Gather = void (*)(uint64_t*, const uint64_t*, size_t, size_t, size_t, uint64_t, size_t, bool);

template <size_t... Low>
constexpr std::array<Gather, sizeof...(Low)> gathersFor(std::index_sequence<Low...>)
{
    return {&gatherWords<unsigned(Low)>...};
}
constexpr std::array<Gather, 64> Gathers = gathersFor(std::make_index_sequence<64>{});

void gatherRange(uint64_t* out, const uint64_t* in, size_t begin, size_t end, size_t high, uint64_t low,
                 uint64_t keep, size_t run = 0, bool diagonal = false)
{
    Gathers[low](out, in, begin, end, high, keep, run, diagonal);
}

// The listed words of `in`, each moved by one of a cell's masks into `out`: only the bits of
// `keep`, and where `run` is not 0 only the words whose number has the run's bit as `diagonal`
// says. The in-word part is known at compile time.
template <unsigned Low>
void pushWords(uint64_t* out, const uint64_t* in, const std::vector<uint32_t>& words, size_t high, uint64_t keep,
               size_t run, bool diagonal)
{
    for (const uint32_t w : words)
        if (run == 0 || ((w & run) != 0) == diagonal)
            out[w ^ high] |= permuted<Low>(in[w] & keep);
}

using Push = void (*)(uint64_t*, const uint64_t*, const std::vector<uint32_t>&, size_t, uint64_t, size_t, bool);

template <size_t... Low>
constexpr std::array<Push, sizeof...(Low)> pushesFor(std::index_sequence<Low...>)
{
    return {&pushWords<unsigned(Low)>...};
}
constexpr std::array<Push, 64> Pushes = pushesFor(std::make_index_sequence<64>{});

__attribute__((target("popcnt"))) int64_t countWithInstruction(const uint64_t* words, size_t count)
{
    int64_t n = 0;
    for (size_t i = 0; i < count; ++i)
        n += __builtin_popcountll(words[i]);
    return n;
}

int64_t countPortably(const uint64_t* words, size_t count)
{
    int64_t n = 0;
    for (size_t i = 0; i < count; ++i)
        n += std::popcount(words[i]);
    return n;
}

bool processorCounts()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("popcnt") != 0;
    }();
    return has;
}
} // namespace

BoardSet::BoardSet(int cells) : cells_(cells), words_(wordsFor(cells))
{
}

size_t BoardSet::wordsFor(int cells)
{
    return std::max<size_t>(1, (size_t(1) << cells) >> WordBits);
}

void BoardSet::clear()
{
    words_.fillZero();
}

int64_t BoardSet::countBits(const uint64_t* words, size_t count)
{
    return processorCounts() ? countWithInstruction(words, count) : countPortably(words, count);
}

int64_t BoardSet::count() const
{
    return countBits(words_.data(), words_.size());
}

bool BoardSet::intersects(const BoardSet& other) const
{
    for (size_t i = 0; i < words_.size(); ++i)
        if (words_[i] & other.words_[i])
            return true;
    return false;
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

// Each board of this set takes the boards of `from` that the move turns into it: a move never
// changes its own cell and undoes itself, so the board it came from is this board with the
// same move applied.
void BoardSet::addMovedBy(const BoardSet& from, const PackedMoves& moves, int cell, size_t first, size_t last)
{
    const PackedBoard plus = moves.plusMask(cell);
    const PackedBoard diag = moves.diagMask(cell);
    const uint64_t plusLow = plus & LowMask, diagLow = diag & LowMask;
    const size_t plusHigh = plus >> WordBits, diagHigh = diag >> WordBits;
    const uint64_t* in = from.words_.data();
    uint64_t* out = words_.data();
    last = std::min(last, words_.size());
    if (cell < WordBits) {
        // The piece on the cell is told by the bit's position within the word, which the
        // move keeps.
        const uint64_t plusBits = PositionBitClear[cell];
        gatherRange(out, in, first, last, plusHigh, plusLow, plusBits);
        gatherRange(out, in, first, last, diagHigh, diagLow, ~plusBits);
        return;
    }
    // The piece on the cell is told by the word's number: runs of `run` words hold the plus
    // piece there, and the next `run` the diagonal one.
    const size_t run = size_t(1) << (cell - WordBits);
    gatherRange(out, in, first, last, plusHigh, plusLow, AllBits, run, false);
    gatherRange(out, in, first, last, diagHigh, diagLow, AllBits, run, true);
}

void BoardSet::addEveryMoveOf(const BoardSet& from, const PackedMoves& moves, const std::vector<uint32_t>& fromWords)
{
    const uint64_t* in = from.words_.data();
    uint64_t* out = words_.data();
    for (int cell = 0; cell < moves.cells(); ++cell) {
        const PackedBoard plus = moves.plusMask(cell);
        const PackedBoard diag = moves.diagMask(cell);
        const uint64_t plusLow = plus & LowMask, diagLow = diag & LowMask;
        const size_t plusHigh = plus >> WordBits, diagHigh = diag >> WordBits;
        if (cell < WordBits) {
            const uint64_t plusBits = PositionBitClear[cell];
            Pushes[plusLow](out, in, fromWords, plusHigh, plusBits, 0, false);
            Pushes[diagLow](out, in, fromWords, diagHigh, ~plusBits, 0, false);
        } else {
            const size_t run = size_t(1) << (cell - WordBits);
            Pushes[plusLow](out, in, fromWords, plusHigh, AllBits, run, false);
            Pushes[diagLow](out, in, fromWords, diagHigh, AllBits, run, true);
        }
    }
}
