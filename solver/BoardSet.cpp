#include "BoardSet.h"

#include "KernelChoice.h"
#include "WordBits.h"

#include <algorithm>
#include <array>
#include <bit>

namespace {

// The bit at position p goes to p ^ low.
uint64_t movedWithin(uint64_t word, unsigned low)
{
    for (int j = 0; j < WordBits; ++j)
        if ((low >> j) & 1) {
            const int shift = 1 << j;
            word = ((word >> shift) & PositionBitClear[j]) | ((word & PositionBitClear[j]) << shift);
        }
    return word;
}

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

BoardSet::BoardSet(int bits) : bits_(bits), words_(wordsFor(bits))
{
}

size_t BoardSet::wordsFor(int bits)
{
    return wordsForBits(bits);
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
// changes what decides it and undoes itself, so the board it came from is this board with the
// same move applied. A pass for each piece reads, for each block, one block of `from`.
void BoardSet::addMovedBy(const BoardSet& from, const IndexedMoves& moves, int cell, size_t first, size_t last,
                          const Skips* skips, bool withinBlocksOnly)
{
    const GatherKernels& kernels = KernelChoice::fastest();
    const IndexedMoves::Move& move = moves.move(cell);
    const size_t blockWords = moves.blockWords();
    const int shift = moves.blockShift();
    last = std::min(last, words_.size());
    GatherPass pass{};
    pass.out = words_.data();
    pass.in = from.words_.data();
    pass.firstBlock = first / blockWords;
    pass.lastBlock = (last + blockWords - 1) / blockWords;
    pass.blockWords = blockWords;
    pass.ofBlock = move.ofBlock;
    pass.run = move.run;
    if (skips) {
        pass.sourceEmpty = skips->sourceEmpty;
        pass.fill = skips->fill;
        pass.fillCount = skips->fillCount;
    }
    const GatherPass::Mode mode = move.inBlock == 0 ? GatherPass::Whole : move.run ? GatherPass::Runs : GatherPass::Kept;
    for (const bool diagonal : {false, true}) {
        const uint32_t mask = diagonal ? move.diag : move.plus;
        if (withinBlocksOnly && !moves.movesWithinBlock(mask))
            continue;
        pass.blockFlip = mask >> shift;
        pass.wordFlip = (mask >> WordBits) & (blockWords - 1);
        // The side whose blocks (or runs) hold this piece; with a pattern, the keep of each side.
        pass.side = diagonal != move.flip;
        pass.keep[0] = diagonal ? move.diagKeep.data() : move.plusKeep.data();
        pass.keep[1] = diagonal ? move.plusKeep.data() : move.diagKeep.data();
        kernels.pass[mode][mask & 63](pass);
    }
}

void BoardSet::setBlockMoves(const BoardSet& from, const IndexedMoves& moves, size_t first, size_t last,
                             const Skips* skips)
{
    const GatherKernels& kernels = KernelChoice::fastest();
    const size_t blockWords = moves.blockWords();
    last = std::min(last, words_.size());
    const std::vector<IndexedMoves::BlockPiece>& pieces = moves.blockPieces();
    // Two pieces a cell at most.
    std::array<const uint64_t*, 2 * MaxCells> whole, kept, keeps;
    const bool listed = skips && skips->fill;
    const size_t firstBlock = first / blockWords;
    const size_t count = listed ? skips->fillCount : (last + blockWords - 1) / blockWords - firstBlock;
    for (size_t k = 0; k < count; ++k) {
        const size_t block = listed ? skips->fill[k] : firstBlock + k;
        int wholeCount = 0, keptCount = 0;
        for (const IndexedMoves::BlockPiece& piece : pieces) {
            const size_t source = block ^ piece.blockFlip;
            if (skips && skips->sourceEmpty && skips->sourceEmpty[source])
                continue;
            const uint64_t* in = from.words_.data() + source * blockWords;
            const bool turned = std::popcount(block & piece.ofBlock) % 2 == 1;
            // Written always and counted where taken: which pieces a block takes follows its
            // number, too irregular for the processor to guess.
            whole[size_t(wholeCount)] = in;
            kept[size_t(keptCount)] = in;
            keeps[size_t(keptCount)] = piece.keep[turned];
            wholeCount += int(piece.whole && turned == piece.takenWhenTurned);
            keptCount += int(!piece.whole);
        }
        kernels.merge(words_.data() + block * blockWords, whole.data(), wholeCount, kept.data(), keeps.data(), keptCount,
                      blockWords);
    }
}

void BoardSet::addEveryMoveOf(const BoardSet& from, const IndexedMoves& moves, const std::vector<uint32_t>& fromWords)
{
    const size_t blockWords = moves.blockWords();
    const uint64_t* in = from.words_.data();
    uint64_t* out = words_.data();
    for (int cell = 0; cell < moves.moves(); ++cell) {
        const IndexedMoves::Move& move = moves.move(cell);
        for (const uint32_t w : fromWords) {
            // The move keeps what decides it, so the word moved to is judged as the word moved.
            const bool turned = IndexedMoves::turns(move, w / blockWords);
            const uint64_t plus = (turned ? move.diagKeep : move.plusKeep)[w & (blockWords - 1)];
            const uint64_t kept[2] = {in[w] & plus, in[w] & ~plus};
            const uint32_t masks[2] = {move.plus, move.diag};
            for (int piece = 0; piece < 2; ++piece)
                if (kept[piece])
                    out[w ^ (masks[piece] >> WordBits)] |= movedWithin(kept[piece], masks[piece] & 63);
        }
    }
}
