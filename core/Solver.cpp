#include "Solver.h"

#include "GameState.h"
#include "LayerCrew.h"
#include "TargetPatterns.h"

#include <algorithm>
#include <memory>

namespace {
// A layer of fewer boards than 1 / (this × threads) of the set's words is pushed word by word
// from the words that hold it, on one thread; a larger one is gathered across the whole set by
// every thread. Gathering passes over blocks the layer left empty, so it pays already where the
// boards are a thirty-second of the words.
constexpr size_t SparseSharePerThread = 32;
// Words of the next layer gathered together: 32 KB, within the processor's own caches.
constexpr size_t ChunkWords = 4096;

unsigned codeFor(int distance)
{
    return unsigned(distance % 3) + 1;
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
    : moves_(size), indexed_(BoardNumbering(size, targetOf(size, pattern))), pattern_(pattern),
      target_(targetOf(size, pattern)), codes_(2 * indexed_.words())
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
    const size_t w = size_t(number) >> 6;
    const unsigned bit = unsigned(number) & 63;
    return unsigned((codes_[2 * w] >> bit) & 1) | unsigned(((codes_[2 * w + 1] >> bit) & 1) << 1);
}

int64_t Solver::settle(BoardSet& next, int distance, size_t first, size_t last)
{
    const unsigned c = codeFor(distance);
    const uint64_t lowPlane = (c & 1) ? ~uint64_t(0) : 0, highPlane = (c & 2) ? ~uint64_t(0) : 0;
    uint64_t* found = next.data();
    uint64_t* codes = codes_.data();
    const size_t blockWords = indexed_.blockWords();
    int64_t count = 0;
    for (size_t block = first / blockWords; block * blockWords < last; ++block) {
        uint64_t any = 0, unreached = 0;
        for (size_t w = block * blockWords; w < (block + 1) * blockWords; ++w) {
            const uint64_t seen = codes[2 * w] | codes[2 * w + 1];
            const uint64_t fresh = found[w] & ~seen;
            found[w] = fresh;
            codes[2 * w] |= fresh & lowPlane;
            codes[2 * w + 1] |= fresh & highPlane;
            any |= fresh;
            unreached |= ~(seen | fresh);
        }
        emptyBlocks_[block] = any == 0;
        fullBlocks_[block] = unreached == 0;
        if (any)
            count += BoardSet::countBits(found + block * blockWords, blockWords);
    }
    return count;
}

void Solver::search(const Options& options)
{
    const int cells = moves_.cells();
    const int bits = numbering().bits();
    BoardSet layer(bits), next(bits);
    const auto home = PackedBoard(numbering().numberOf(target_));
    layer.insert(home);
    codes_[2 * (home >> 6)] |= uint64_t(1) << (home & 63);
    const size_t blocks = indexed_.blocks(), blockWords = indexed_.blockWords();
    emptyBlocks_.assign(blocks, 1);
    fullBlocks_.assign(blocks, 0);
    emptyBlocks_[home / (64 * blockWords)] = 0;
    layers_.push_back(1);
    if (options.layerSeen)
        options.layerSeen(0, layer);
    const size_t words = layer.words();
    const int threads = LayerCrew::membersFor(words, options.threads);
    // The words the layer's boards lie in, while they are few.
    std::vector<uint32_t> holding = {uint32_t(home >> 6)};
    bool sparse = true;
    // Made at the first large layer.
    std::unique_ptr<LayerCrew> crew;
    for (int d = 1;; ++d) {
        if (stopped(options))
            return;
        next.clear();
        int64_t found = 0;
        if (sparse) {
            next.addEveryMoveOf(layer, indexed_, holding);
            found = settle(next, d, 0, words);
        } else {
            // Each thread owns a range of the next layer's words and gathers into it alone.
            std::vector<int64_t> foundBy(size_t(threads), 0);
            // A chunk of the next layer small enough to stay in the processor's nearest cache
            // gathers from every cell's move before the next chunk begins.
            // Blocks the layer left empty are read by no pass, and full ones are not filled. The
            // empty ones are rewritten as each thread settles its own blocks, so every pass reads
            // a copy of the layer's.
            const std::vector<uint8_t> empty = emptyBlocks_;
            const BoardSet::Skips before{empty.data(), fullBlocks_.data()};
            auto fill = [&](int t) {
                const size_t first = blocks * size_t(t) / size_t(threads) * blockWords;
                const size_t last = blocks * size_t(t + 1) / size_t(threads) * blockWords;
                for (size_t chunk = first; chunk < last && !stopped(options); chunk += ChunkWords) {
                    const size_t end = std::min(last, chunk + ChunkWords);
                    for (int cell = 0; cell < cells; ++cell)
                        next.addMovedBy(layer, indexed_, cell, chunk, end, &before);
                    foundBy[size_t(t)] += settle(next, d, chunk, end);
                }
            };
            if (!crew)
                crew = std::make_unique<LayerCrew>(threads);
            crew->run(fill);
            if (stopped(options))
                return;
            for (int64_t n : foundBy)
                found += n;
        }
        if (found == 0)
            break;
        layers_.push_back(found);
        if (options.layerSeen)
            options.layerSeen(d, next);
        std::swap(layer, next);
        sparse = size_t(found) * SparseSharePerThread * size_t(threads) < words;
        holding = sparse ? wordsHoldingBoards(layer) : std::vector<uint32_t>();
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
