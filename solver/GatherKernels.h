#pragma once
#include <cstddef>
#include <cstdint>

// One pass of the search's innermost loop over a range of blocks of a set:
//   out[w] |= moved(in[w ^ flip]) & keep    for the words w of the blocks it takes
// where `moved` sends the bit at position p of a word to p ^ low (low chosen by the table's
// index). Which blocks, and which words of them, the pass takes depends on the block's side:
// the parity of its number's bits in `ofBlock`.
struct GatherPass {
    enum Mode : uint8_t {
        // The blocks whose side is `side`, whole.
        Whole,
        // Every block, the runs of `run` words whose run bit, with the block's side, is `side`.
        Runs,
        // Every block, each word kept by keep[side of block][word].
        Kept,
    };
    uint64_t* out;
    const uint64_t* in;
    size_t firstBlock, lastBlock;
    size_t blockWords;
    // The exclusive-or of a word's number, as the block it lies in and the word within it.
    size_t blockFlip, wordFlip;
    uint32_t ofBlock;
    bool side;
    size_t run;
    const uint64_t* keep[2];
    // Where not null: the source blocks to pass over, those that hold nothing; the blocks of
    // `out` to fill, `fillCount` of them, in place of the range.
    const uint8_t* sourceEmpty;
    const uint32_t* fill;
    size_t fillCount;
};

// A block's image under a symmetry, as the image loop takes it: word w of the image is word
// wordFrom[w] of the block, its bits moved by `exchanges` exchanges of two position bits (bits
// at positions in lower[k] trade with those shift[k] above). Beside that, for a loop eight
// words a vector where each vector of the image takes its words from two of the block's
// (pairsFit): the two, and each word's place among their sixteen.
struct ImagePlan {
    uint8_t wordFrom[64];
    int exchanges;
    int shift[6];
    uint64_t lower[6];
    bool pairsFit;
    uint8_t pairs[8][2];
    int64_t lanes[8][8];
};

// The loops built once for each vector width the processor may offer; KernelChoice takes the
// one this processor runs best.
struct GatherKernels {
    using Pass = void (*)(const GatherPass& pass);
    // Over `count` words of a layer just found and the table's two planes for them (`count`
    // words of low bits, then `count` of high bits): drops from `found` the boards the planes
    // already hold, adds the rest to the planes as `low` and `high` say (all ones or none
    // each), and returns how many boards that left; `unreached` gets the boards still in
    // neither.
    using Settle = int64_t (*)(uint64_t* found, uint64_t* planes, size_t count, uint64_t low, uint64_t high,
                               uint64_t* unreached);
    // A block's image under a symmetry (ImagePlan), `count` words.
    using Image = void (*)(const uint64_t* from, uint64_t* to, size_t count, const ImagePlan& plan);
    // out[w] = the union of whole[k][w] for every k and of kept[k][w] & keeps[k][w] for every
    // k, over `count` words: all the sources of one block that a move takes with no bit moved.
    using Merge = void (*)(uint64_t* out, const uint64_t* const* whole, int wholeCount, const uint64_t* const* kept,
                           const uint64_t* const* keeps, int keptCount, size_t count);
    const char* name;
    // By mode, then by low.
    Pass pass[3][64];
    Settle settle;
    Image image;
    Merge merge;
};

// Words a block of a set holds at most.
inline constexpr size_t GatherBlockWords = 64;

extern const GatherKernels BaselineGatherKernels;
#if defined(__x86_64__)
extern const GatherKernels Avx2GatherKernels;
extern const GatherKernels Avx512GatherKernels;
#endif
