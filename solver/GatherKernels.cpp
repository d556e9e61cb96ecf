// Compiled once for each vector width (GATHER_KERNELS_NAME names the table, and the compiler's
// options choose the instructions), so everything here stays inside this file: a function
// shared with other files could be taken from a build for a wider processor.
#include "GatherKernels.h"
#include "WordBits.h"

namespace {

// Swaps each group of 2^J bits with its neighbour: position p goes to p ^ 2^J.
template <int J>
inline uint64_t swapGroups(uint64_t word)
{
    constexpr int shift = 1 << J;
    return ((word >> shift) & PositionBitClear[J]) | ((word & PositionBitClear[J]) << shift);
}

// Moves each bit at position p of `word` to position p ^ Low, with no branch left at run time.
template <unsigned Low>
inline uint64_t moved(uint64_t word)
{
    if constexpr ((Low & 1) != 0) word = swapGroups<0>(word);
    if constexpr ((Low & 2) != 0) word = swapGroups<1>(word);
    if constexpr ((Low & 4) != 0) word = swapGroups<2>(word);
    if constexpr ((Low & 8) != 0) word = swapGroups<3>(word);
    if constexpr ((Low & 16) != 0) word = swapGroups<4>(word);
    if constexpr ((Low & 32) != 0) word = swapGroups<5>(word);
    return word;
}

// Four words as one value, so the compiler keeps them in one vector register where the
// processor has one that wide (and in two halves where it has not).
using Quad = uint64_t __attribute__((vector_size(32)));
using QuadIndex = int64_t __attribute__((vector_size(32)));

inline Quad loadQuad(const uint64_t* words)
{
    Quad q;
    __builtin_memcpy(&q, words, sizeof q);
    return q;
}

inline void storeQuad(uint64_t* words, Quad q)
{
    __builtin_memcpy(words, &q, sizeof q);
}

// The same move within words, four words at once.
template <unsigned Low>
inline Quad movedQuad(Quad q)
{
    if constexpr ((Low & 1) != 0) q = ((q >> 1) & PositionBitClear[0]) | ((q & PositionBitClear[0]) << 1);
    if constexpr ((Low & 2) != 0) q = ((q >> 2) & PositionBitClear[1]) | ((q & PositionBitClear[1]) << 2);
    if constexpr ((Low & 4) != 0) q = ((q >> 4) & PositionBitClear[2]) | ((q & PositionBitClear[2]) << 4);
    if constexpr ((Low & 8) != 0) q = ((q >> 8) & PositionBitClear[3]) | ((q & PositionBitClear[3]) << 8);
    if constexpr ((Low & 16) != 0) q = ((q >> 16) & PositionBitClear[4]) | ((q & PositionBitClear[4]) << 16);
    if constexpr ((Low & 32) != 0) q = ((q >> 32) & PositionBitClear[5]) | ((q & PositionBitClear[5]) << 32);
    return q;
}

// `count` words from `start`, both a multiple of four, four at a time: word w of an aligned
// four comes from in[w ^ flip], which lies in the aligned four at (w ^ flip) with its place
// among them exchanged by flip's two lowest bits, `Lane`: one permutation of the four.
template <unsigned Low, unsigned Lane, bool Keep>
inline void quads(uint64_t* __restrict out, const uint64_t* __restrict in, size_t start, size_t count, size_t flip,
                  const uint64_t* __restrict keep)
{
    const size_t across = flip & ~size_t(3);
    for (size_t s = 0; s < count; s += 4) {
        Quad q = loadQuad(in + ((start + s) ^ across));
        if constexpr (Lane != 0)
            q = __builtin_shuffle(q, QuadIndex{0 ^ Lane, 1 ^ Lane, 2 ^ Lane, 3 ^ Lane});
        q = movedQuad<Low>(q);
        if constexpr (Keep)
            q &= loadQuad(keep + s);
        storeQuad(out + s, loadQuad(out + s) | q);
    }
}

template <unsigned Low, bool Keep>
inline void gather(uint64_t* out, const uint64_t* in, size_t start, size_t count, size_t flip, const uint64_t* keep)
{
    if (count % 4 == 0 && start % 4 == 0) {
        switch (flip & 3) {
        case 0: quads<Low, 0, Keep>(out, in, start, count, flip, keep); return;
        case 1: quads<Low, 1, Keep>(out, in, start, count, flip, keep); return;
        case 2: quads<Low, 2, Keep>(out, in, start, count, flip, keep); return;
        default: quads<Low, 3, Keep>(out, in, start, count, flip, keep); return;
        }
    }
    // A set of fewer than four words.
    for (size_t s = 0; s < count; ++s)
        out[s] |= Keep ? moved<Low>(in[(start + s) ^ flip]) & keep[s] : moved<Low>(in[(start + s) ^ flip]);
}

inline bool sideOf(size_t block, uint32_t ofBlock)
{
    return __builtin_popcountll(block & ofBlock) % 2 == 1;
}

template <GatherPass::Mode Mode, unsigned Low>
void pass(const GatherPass& p)
{
    const size_t words = p.blockWords;
    const size_t count = p.fill ? p.fillCount : p.lastBlock - p.firstBlock;
    for (size_t k = 0; k < count; ++k) {
        const size_t block = p.fill ? p.fill[k] : p.firstBlock + k;
        const size_t source = block ^ p.blockFlip;
        if ((!p.fill && p.targetFull && p.targetFull[block]) || (p.sourceEmpty && p.sourceEmpty[source]))
            continue;
        const bool side = sideOf(block, p.ofBlock);
        uint64_t* out = p.out + block * words;
        const uint64_t* in = p.in + source * words;
        if constexpr (Mode == GatherPass::Whole) {
            if (side == p.side)
                gather<Low, false>(out, in, 0, words, p.wordFlip, nullptr);
        } else if constexpr (Mode == GatherPass::Runs) {
            const size_t first = (side != p.side) ? p.run : 0;
            for (size_t run = first; run < words; run += 2 * p.run)
                gather<Low, false>(out + run, in, run, p.run, p.wordFlip, nullptr);
        } else {
            gather<Low, true>(out, in, 0, words, p.wordFlip, p.keep[side]);
        }
    }
}

int64_t settle(uint64_t* __restrict found, uint64_t* __restrict planes, size_t count, uint64_t low, uint64_t high,
               uint64_t* unreached)
{
    uint64_t* __restrict lows = planes;
    uint64_t* __restrict highs = planes + count;
    Quad left{};
    int64_t boards = 0;
    size_t w = 0;
    for (; w + 4 <= count; w += 4) {
        const Quad lowPlane = loadQuad(lows + w), highPlane = loadQuad(highs + w);
        const Quad seen = lowPlane | highPlane;
        const Quad fresh = loadQuad(found + w) & ~seen;
        storeQuad(found + w, fresh);
        storeQuad(lows + w, lowPlane | (fresh & low));
        storeQuad(highs + w, highPlane | (fresh & high));
        left |= ~(seen | fresh);
        for (int i = 0; i < 4; ++i)
            boards += __builtin_popcountll(fresh[i]);
    }
    uint64_t unfound = left[0] | left[1] | left[2] | left[3];
    for (; w < count; ++w) {
        const uint64_t seen = lows[w] | highs[w];
        const uint64_t fresh = found[w] & ~seen;
        found[w] = fresh;
        lows[w] |= fresh & low;
        highs[w] |= fresh & high;
        unfound |= ~(seen | fresh);
        boards += __builtin_popcountll(fresh);
    }
    *unreached = unfound;
    return boards;
}

void merge(uint64_t* __restrict out, const uint64_t* const* whole, int wholeCount, const uint64_t* const* kept,
           const uint64_t* const* keeps, int keptCount, size_t count)
{
    // Eight fours of the block at a time, held while every source is read into them.
    constexpr size_t Tile = 32;
    size_t w = 0;
    for (; w + Tile <= count; w += Tile) {
        Quad sum[Tile / 4];
        for (size_t i = 0; i < Tile / 4; ++i)
            sum[i] = Quad{};
        for (int k = 0; k < wholeCount; ++k)
            for (size_t i = 0; i < Tile / 4; ++i)
                sum[i] |= loadQuad(whole[k] + w + 4 * i);
        for (int k = 0; k < keptCount; ++k)
            for (size_t i = 0; i < Tile / 4; ++i)
                sum[i] |= loadQuad(kept[k] + w + 4 * i) & loadQuad(keeps[k] + w + 4 * i);
        for (size_t i = 0; i < Tile / 4; ++i)
            storeQuad(out + w + 4 * i, sum[i]);
    }
    for (; w < count; ++w) {
        uint64_t sum = 0;
        for (int k = 0; k < wholeCount; ++k)
            sum |= whole[k][w];
        for (int k = 0; k < keptCount; ++k)
            sum |= kept[k][w] & keeps[k][w];
        out[w] = sum;
    }
}

void image(const uint64_t* __restrict from, uint64_t* __restrict to, size_t count, const uint8_t* wordFrom,
           const int* shift, const uint64_t* lower, int exchanges)
{
    size_t w = 0;
    // Four words fetched from where they come from, every exchange made on them together.
    for (; w + 4 <= count; w += 4) {
        Quad q = {from[wordFrom[w]], from[wordFrom[w + 1]], from[wordFrom[w + 2]], from[wordFrom[w + 3]]};
        for (int k = 0; k < exchanges; ++k) {
            const Quad t = ((q >> shift[k]) ^ q) & lower[k];
            q ^= t ^ (t << shift[k]);
        }
        storeQuad(to + w, q);
    }
    for (; w < count; ++w) {
        uint64_t word = from[wordFrom[w]];
        for (int k = 0; k < exchanges; ++k) {
            const uint64_t t = ((word >> shift[k]) ^ word) & lower[k];
            word ^= t ^ (t << shift[k]);
        }
        to[w] = word;
    }
}

template <unsigned... Low>
struct Table {
    static constexpr GatherKernels of(const char* name)
    {
        return GatherKernels{name,
                             {{&pass<GatherPass::Whole, Low>...},
                              {&pass<GatherPass::Runs, Low>...},
                              {&pass<GatherPass::Kept, Low>...}},
                             &settle,
                             &image,
                             &merge};
    }
};

// Table<0, 1, ..., 63>.
template <unsigned N, unsigned... Low>
struct Lows : Lows<N - 1, N - 1, Low...> {};
template <unsigned... Low>
struct Lows<0, Low...> : Table<Low...> {};
} // namespace

extern const GatherKernels GATHER_KERNELS_NAME = Lows<64>::of(GATHER_KERNELS_TITLE);
