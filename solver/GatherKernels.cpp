// Compiled once for each vector width (GATHER_KERNELS_NAME names the table, and the compiler's
// options choose the instructions), so everything here stays inside this file: a function
// shared with other files could be taken from a build for a wider processor.
#include "GatherKernels.h"
#include "WordBits.h"

namespace {

// Swaps each group of 2^J bits with its neighbour: position p goes to p ^ 2^J. For a word or
// a vector of words alike.
template <int J, typename Words>
inline Words swapGroups(Words word)
{
    constexpr int shift = 1 << J;
    return ((word >> shift) & PositionBitClear[J]) | ((word & PositionBitClear[J]) << shift);
}

// Moves each bit at position p of `word` to position p ^ Low, with no branch left at run time.
template <unsigned Low, typename Words>
inline Words moved(Words word)
{
    if constexpr ((Low & 1) != 0) word = swapGroups<0>(word);
    if constexpr ((Low & 2) != 0) word = swapGroups<1>(word);
    if constexpr ((Low & 4) != 0) word = swapGroups<2>(word);
    if constexpr ((Low & 8) != 0) word = swapGroups<3>(word);
    if constexpr ((Low & 16) != 0) word = swapGroups<4>(word);
    if constexpr ((Low & 32) != 0) word = swapGroups<5>(word);
    return word;
}

// A vector of words as one value, four or (where the build says) eight, so the compiler keeps
// them in one register where the processor has one that wide (and in parts where it has not).
#ifndef GATHER_VECTOR_WORDS
#define GATHER_VECTOR_WORDS 4
#endif
constexpr size_t VectorWords = GATHER_VECTOR_WORDS;
static_assert(VectorWords == 4 || VectorWords == 8, "a vector is four words or eight");
using Vector = uint64_t __attribute__((vector_size(8 * VectorWords)));
using VectorIndex = int64_t __attribute__((vector_size(8 * VectorWords)));
#if GATHER_VECTOR_WORDS == 8
constexpr VectorIndex InOrder = {0, 1, 2, 3, 4, 5, 6, 7};
#else
constexpr VectorIndex InOrder = {0, 1, 2, 3};
#endif

inline Vector loadVector(const uint64_t* words)
{
    Vector v;
    __builtin_memcpy(&v, words, sizeof v);
    return v;
}

inline void storeVector(uint64_t* words, Vector v)
{
    __builtin_memcpy(words, &v, sizeof v);
}

// `count` words from `start`, both a multiple of a vector, a vector at a time: word w of an
// aligned vector comes from in[w ^ flip], which lies in the aligned vector at (w ^ flip) with
// its place among them exchanged by flip's lowest bits, `Lane`: one permutation of the vector.
template <unsigned Low, unsigned Lane, bool Keep>
inline void vectors(uint64_t* __restrict out, const uint64_t* __restrict in, size_t start, size_t count, size_t flip,
                    const uint64_t* __restrict keep)
{
    const size_t across = flip & ~(VectorWords - 1);
    for (size_t s = 0; s < count; s += VectorWords) {
        Vector v = loadVector(in + ((start + s) ^ across));
        if constexpr (Lane != 0)
            v = __builtin_shuffle(v, InOrder ^ int64_t(Lane));
        v = moved<Low>(v);
        if constexpr (Keep)
            v &= loadVector(keep + s);
        storeVector(out + s, loadVector(out + s) | v);
    }
}

// The vector loop for flip's lane, chosen once for the whole run.
template <unsigned Low, bool Keep, unsigned Lane = 0>
inline void vectorsAtLane(uint64_t* out, const uint64_t* in, size_t start, size_t count, size_t flip,
                          const uint64_t* keep)
{
    if constexpr (Lane + 1 < VectorWords)
        if ((flip & (VectorWords - 1)) != Lane) {
            vectorsAtLane<Low, Keep, Lane + 1>(out, in, start, count, flip, keep);
            return;
        }
    vectors<Low, Lane, Keep>(out, in, start, count, flip, keep);
}

template <unsigned Low, bool Keep>
inline void gather(uint64_t* out, const uint64_t* in, size_t start, size_t count, size_t flip, const uint64_t* keep)
{
    if (count % VectorWords == 0 && start % VectorWords == 0) {
        vectorsAtLane<Low, Keep>(out, in, start, count, flip, keep);
        return;
    }
    // A set, or a run, of fewer words than a vector.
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
        if (p.sourceEmpty && p.sourceEmpty[source])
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
    Vector left{};
    int64_t boards = 0;
    size_t w = 0;
    for (; w + VectorWords <= count; w += VectorWords) {
        const Vector lowPlane = loadVector(lows + w), highPlane = loadVector(highs + w);
        const Vector seen = lowPlane | highPlane;
        const Vector fresh = loadVector(found + w) & ~seen;
        storeVector(found + w, fresh);
        storeVector(lows + w, lowPlane | (fresh & low));
        storeVector(highs + w, highPlane | (fresh & high));
        left |= ~(seen | fresh);
        for (size_t i = 0; i < VectorWords; ++i)
            boards += __builtin_popcountll(fresh[i]);
    }
    uint64_t unfound = 0;
    for (size_t i = 0; i < VectorWords; ++i)
        unfound |= left[i];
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
    // Eight vectors of the block at a time, held while every source is read into them.
    constexpr size_t Held = 8, Tile = Held * VectorWords;
    size_t w = 0;
    for (; w + Tile <= count; w += Tile) {
        Vector sum[Held];
        for (size_t i = 0; i < Held; ++i)
            sum[i] = Vector{};
        for (int k = 0; k < wholeCount; ++k)
            for (size_t i = 0; i < Held; ++i)
                sum[i] |= loadVector(whole[k] + w + VectorWords * i);
        for (int k = 0; k < keptCount; ++k)
            for (size_t i = 0; i < Held; ++i)
                sum[i] |= loadVector(kept[k] + w + VectorWords * i) & loadVector(keeps[k] + w + VectorWords * i);
        for (size_t i = 0; i < Held; ++i)
            storeVector(out + w + VectorWords * i, sum[i]);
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

template <typename Words>
inline Words exchanged(Words words, const ImagePlan& plan)
{
    for (int k = 0; k < plan.exchanges; ++k) {
        const Words t = ((words >> plan.shift[k]) ^ words) & plan.lower[k];
        words ^= t ^ (t << plan.shift[k]);
    }
    return words;
}

void image(const uint64_t* __restrict from, uint64_t* __restrict to, size_t count, const ImagePlan& plan)
{
    size_t w = 0;
    if constexpr (VectorWords == 8)
        if (plan.pairsFit && count == 64) {
            // Each vector of the image one permutation of two of the block's.
            for (size_t v = 0; v < 8; ++v) {
                VectorIndex lanes;
                __builtin_memcpy(&lanes, plan.lanes[v], sizeof lanes);
                const Vector words = __builtin_shuffle(loadVector(from + 8 * plan.pairs[v][0]),
                                                       loadVector(from + 8 * plan.pairs[v][1]), lanes);
                storeVector(to + 8 * v, exchanged(words, plan));
            }
            return;
        }
    // A vector of words fetched from where they come from, every exchange made on them together.
    for (; w + VectorWords <= count; w += VectorWords) {
        Vector v;
        for (size_t i = 0; i < VectorWords; ++i)
            v[i] = from[plan.wordFrom[w + i]];
        storeVector(to + w, exchanged(v, plan));
    }
    for (; w < count; ++w)
        to[w] = exchanged(from[plan.wordFrom[w]], plan);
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
