#include "Solver.h"

#include "KernelChoice.h"
#include "core/GameState.h"
#include "core/TargetPatterns.h"

#include <algorithm>
#include <memory>

namespace {
// A layer of fewer boards than 1 / (this × threads) of the set's words is pushed word by word
// from the words that hold it, on one thread; a larger one is gathered across the whole set by
// every thread. Gathering passes over blocks the layer left empty, so it pays already where the
// boards are a 128th of the words.
constexpr size_t SparseSharePerThread = 128;
// Blocks of the next layer gathered together: 32 KB, within the processor's own caches.
constexpr size_t ChunkBlocks = 64;

unsigned codeFor(int distance)
{
    return unsigned(distance % 3) + 1;
}

// All ones where `code` has the plane's bit.
uint64_t plane(unsigned code, unsigned bit)
{
    return (code & bit) ? ~uint64_t(0) : 0;
}

unsigned nearerCode(unsigned code)
{
    return code == 1 ? 3 : code - 1;
}

std::vector<uint32_t> wordsHoldingBoards(const BoardSet& set)
{
    std::vector<uint32_t> words;
    for (size_t w = 0; w < set.words(); ++w)
        if (set.word(w))
            words.push_back(uint32_t(w));
    return words;
}
} // namespace

Solver::Solver(int size, int pattern) : Solver(size, pattern, Options{})
{
}

Solver::Solver(int size, int pattern, const Options& options)
    : moves_(size), indexed_(BoardNumbering(size, targetOf(size, pattern))),
      symmetry_(indexed_.numbering(), targetOf(size, pattern), indexed_.blockShift()), pattern_(pattern),
      target_(targetOf(size, pattern)), codes_(2 * indexed_.blockWords() * symmetry_.canonicalBlocks())
{
    search(options);
    emptyBlocks_ = {};
    fullBlocks_ = {};
}

PackedBoard Solver::targetOf(int size, int pattern)
{
    PackedBoard board = 0;
    for (int i = 0; i < size * size; ++i)
        if (TargetPatterns::targetValue(pattern, size, i) == CellDiag)
            board |= PackedBoard(1) << i;
    return board;
}

bool Solver::stopped(const Options& options) const
{
    return options.stop && options.stop->load(std::memory_order_relaxed);
}

unsigned Solver::code(PackedBoard board) const
{
    const int64_t number = numbering().numberOf(board);
    if (number == BoardNumbering::OtherHalf)
        return 0;
    // The table keeps the canonical blocks only; a board elsewhere is as far as its image.
    const uint32_t kept = symmetry_.canonicalNumber(uint32_t(number));
    const size_t low = lowPlaneWord(kept), high = low + indexed_.blockWords();
    const unsigned bit = kept & 63;
    return unsigned((codes_[low] >> bit) & 1) | unsigned(((codes_[high] >> bit) & 1) << 1);
}

size_t Solver::lowPlaneWord(uint32_t canonicalNumber) const
{
    const size_t blockWords = indexed_.blockWords();
    return 2 * blockWords * symmetry_.slotOf(canonicalNumber >> indexed_.blockShift()) + (canonicalNumber >> 6) % blockWords;
}

std::vector<size_t> Solver::shares(int threads) const
{
    const size_t blocks = indexed_.blocks();
    const size_t total = symmetry_.canonicalBlocks();
    std::vector<size_t> from(size_t(threads) + 1, blocks);
    from[0] = 0;
    size_t seen = 0;
    int t = 1;
    for (size_t block = 0; block < blocks && t < threads; ++block) {
        seen += symmetry_.canonical(block);
        while (t < threads && seen * size_t(threads) >= total * size_t(t))
            from[size_t(t++)] = block + 1;
    }
    return from;
}

int64_t Solver::settle(BoardSet& next, int distance, size_t block)
{
    const unsigned c = codeFor(distance);
    const size_t blockWords = indexed_.blockWords();
    uint64_t unreached = 0;
    const int64_t found = KernelChoice::fastest().settle(next.data() + block * blockWords,
                                                         codes_.data() + 2 * symmetry_.slotOf(block) * blockWords,
                                                         blockWords, plane(c, 1), plane(c, 2), &unreached);
    emptyBlocks_[block] = found == 0;
    fullBlocks_[block] = unreached == 0;
    foundIn_[block] = found;
    return found;
}

int64_t Solver::copyImage(BoardSet& next, size_t block)
{
    const size_t source = symmetry_.sourceOf(block);
    emptyBlocks_[block] = emptyBlocks_[source];
    fullBlocks_[block] = fullBlocks_[source];
    const size_t blockWords = indexed_.blockWords();
    uint64_t* found = next.data() + block * blockWords;
    if (!emptyBlocks_[source])
        symmetry_.copyImage(block, next.data() + source * blockWords, found);
    else
        std::fill(found, found + blockWords, 0);
    return foundIn_[source];
}

// The blocks a push from the listed words reaches: every move's mask, from every block listed.
std::vector<uint8_t> Solver::blocksReached(const std::vector<uint32_t>& fromWords) const
{
    const size_t blockWords = indexed_.blockWords();
    const int shift = indexed_.blockShift();
    std::vector<uint8_t> reached(indexed_.blocks(), 0), from(indexed_.blocks(), 0);
    for (const uint32_t w : fromWords)
        from[w / blockWords] = 1;
    for (size_t block = 0; block < from.size(); ++block)
        if (from[block])
            for (int cell = 0; cell < moves_.cells(); ++cell) {
                reached[block ^ (indexed_.move(cell).plus >> shift)] = 1;
                reached[block ^ (indexed_.move(cell).diag >> shift)] = 1;
            }
    return reached;
}

int64_t Solver::push(const BoardSet& layer, BoardSet& next, const std::vector<uint32_t>& holding,
                     std::vector<uint32_t>& nextHolding, int distance, int64_t listBelow)
{
    next.addEveryMoveOf(layer, indexed_, holding);
    const std::vector<uint8_t> reached = blocksReached(holding);
    const size_t blockWords = indexed_.blockWords();
    int64_t found = 0;
    for (size_t block = 0; block < reached.size(); ++block) {
        foundIn_[block] = 0;
        if (!reached[block])
            emptyBlocks_[block] = 1;
        else if (symmetry_.canonical(block))
            found += settle(next, distance, block);
    }
    for (size_t block = 0; block < reached.size(); ++block)
        if (reached[block] && !symmetry_.canonical(block))
            found += copyImage(next, block);
    if (found >= listBelow)
        return found;
    for (size_t block = 0; block < reached.size(); ++block)
        if (reached[block])
            for (size_t w = block * blockWords; w < (block + 1) * blockWords; ++w)
                if (next.word(w))
                    nextHolding.push_back(uint32_t(w));
    return found;
}

int64_t Solver::gather(const BoardSet& layer, BoardSet& next, int distance, LayerCrew& crew, const Options& options)
{
    const size_t blocks = indexed_.blocks(), blockWords = indexed_.blockWords();
    const int cells = moves_.cells();
    // Each thread owns a range of the next layer's canonical blocks, as many each, and gathers
    // into them and writes their images alone.
    if (gatherFrom_.size() != size_t(crew.members()) + 1)
        gatherFrom_ = shares(crew.members());
    std::vector<int64_t> foundBy(size_t(crew.members()), 0);
    // Blocks the layer left empty are read by no pass; blocks already full, and those the
    // symmetry copies, are not filled. The empty ones are rewritten as each thread settles its
    // own blocks, so every pass reads a copy of the layer's.
    const std::vector<uint8_t> empty = emptyBlocks_;
    std::vector<uint8_t> passOver(blocks);
    for (size_t block = 0; block < blocks; ++block)
        passOver[block] = fullBlocks_[block] || !symmetry_.canonical(block);
    // A chunk of the next layer small enough to stay in the processor's nearest cache gathers
    // from every cell's move before the next chunk begins.
    crew.run([&](int t) {
        const size_t first = gatherFrom_[size_t(t)], last = gatherFrom_[size_t(t) + 1];
        std::vector<uint32_t> fill;
        fill.reserve(ChunkBlocks);
        for (size_t chunk = first; chunk < last && !stopped(options); chunk += ChunkBlocks) {
            const size_t end = std::min(last, chunk + ChunkBlocks);
            // The chunk's blocks to fill, listed once for every pass over it.
            fill.clear();
            for (size_t block = chunk; block < end; ++block)
                if (!passOver[block])
                    fill.push_back(uint32_t(block));
            BoardSet::Skips skips{empty.data(), fill.data(), fill.size()};
            // The pieces that move whole blocks together, each block written once for them all;
            // then each piece that moves bits within blocks.
            next.setBlockMoves(layer, indexed_, chunk * blockWords, end * blockWords, &skips);
            for (int cell = 0; cell < cells; ++cell)
                next.addMovedBy(layer, indexed_, cell, chunk * blockWords, end * blockWords, &skips, true);
            // Each block settled, then its images copied while it is at hand: no pass of this
            // layer reads the next layer's blocks, so they may be written as it goes.
            for (size_t block = chunk; block < end; ++block)
                if (symmetry_.canonical(block)) {
                    foundBy[size_t(t)] += settle(next, distance, block);
                    for (const size_t image : symmetry_.imagesOf(block))
                        foundBy[size_t(t)] += copyImage(next, image);
                }
        }
    });
    int64_t found = 0;
    for (int64_t n : foundBy)
        found += n;
    return found;
}

void Solver::search(const Options& options)
{
    const int bits = numbering().bits();
    // Fresh, zero, and with their pages taken (WordArray).
    BoardSet layer(bits), next(bits);
    const auto home = PackedBoard(numbering().numberOf(target_));
    layer.insert(home);
    // Every symmetry keeps the target, so its block is alone in its orbit: canonical.
    codes_[lowPlaneWord(uint32_t(home))] |= uint64_t(1) << (home & 63);
    emptyBlocks_.assign(indexed_.blocks(), 1);
    fullBlocks_.assign(indexed_.blocks(), 0);
    foundIn_.assign(indexed_.blocks(), 0);
    emptyBlocks_[home / (64 * indexed_.blockWords())] = 0;
    layers_.push_back(1);
    if (options.layerSeen)
        options.layerSeen(0, layer);
    const size_t words = layer.words();
    const int threads = LayerCrew::membersFor(words, options.threads);
    // A layer of fewer boards is pushed (SparseSharePerThread).
    const size_t share = SparseSharePerThread * size_t(threads);
    const auto pushedBelow = int64_t((words + share - 1) / share);
    // The words the layer's boards lie in, where known; likewise for the boards `next` still
    // holds from the layer before, so it is cleared word by word while the layers are small.
    std::vector<uint32_t> holding = {uint32_t(home >> 6)}, stale;
    bool holdingKnown = true, staleKnown = true;
    bool sparse = true;
    // Made at the first large layer.
    std::unique_ptr<LayerCrew> crew;
    // Once every number is reached no layer can follow: the pass that would find none is spared.
    const int64_t numbers = int64_t(1) << numbering().bits();
    int64_t reached = 1;
    for (int d = 1;; ++d) {
        if (stopped(options))
            return;
        // A gathered layer writes every block of `next` whole (gather), so only a push needs
        // the layer before it cleared.
        if (staleKnown)
            for (const uint32_t w : stale)
                next.data()[w] = 0;
        else if (sparse)
            next.clear();
        std::vector<uint32_t> nextHolding;
        int64_t found = 0;
        if (sparse) {
            found = push(layer, next, holding, nextHolding, d, pushedBelow);
        } else {
            if (!crew)
                crew = std::make_unique<LayerCrew>(threads);
            found = gather(layer, next, d, *crew, options);
            if (stopped(options))
                return;
        }
        if (found == 0)
            break;
        layers_.push_back(found);
        if (options.layerSeen)
            options.layerSeen(d, next);
        reached += found;
        if (reached == numbers)
            break;
        std::swap(layer, next);
        stale = std::move(holding);
        staleKnown = holdingKnown;
        holding = std::move(nextHolding);
        // A push lists the new layer's words only when that layer is pushed in its turn.
        holdingKnown = sparse && found < pushedBelow;
        sparse = found < pushedBelow;
        if (sparse && !holdingKnown) {
            holding = wordsHoldingBoards(layer);
            holdingKnown = true;
        }
    }
    complete_ = true;
}

int Solver::distance(PackedBoard board) const
{
    if (!complete_ || board >> moves_.cells() || code(board) == 0)
        return Unreachable;
    int steps = 0;
    for (PackedBoard b = board; b != target_; ++steps) {
        // No way home is longer than the farthest layer: a longer walk is a damaged table.
        const int cell = steps < farthest() ? bestMove(b) : -1;
        if (cell < 0)
            return Unreachable;
        b = moves_.after(b, cell);
    }
    return steps;
}

int Solver::distanceModuloThree(PackedBoard board) const
{
    const unsigned c = complete_ && !(board >> moves_.cells()) ? code(board) : 0;
    return c == 0 ? Unreachable : int(c) - 1;
}

int Solver::bestMove(PackedBoard board) const
{
    if (!complete_ || board >> moves_.cells() || board == target_)
        return -1;
    const unsigned here = code(board);
    if (here == 0)
        return -1;
    const unsigned nearer = nearerCode(here);
    for (int cell = 0; cell < moves_.cells(); ++cell)
        if (code(moves_.after(board, cell)) == nearer)
            return cell;
    return -1;
}

int64_t Solver::reachable() const
{
    int64_t n = 0;
    for (int64_t k : layers_)
        n += k;
    return n;
}
