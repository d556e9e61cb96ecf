// Figures for scripts/bench.sh: for every size and pattern, the time to build the solver's
// table on one thread and on all cores (best of seven each), beside the time one thread takes
// only to move the bytes a search over the same boards must move (the memory-traffic limit:
// each layer read once, the next layer and the table's two planes read and written once, for
// as many layers as the search has), their ratio, the memory the table keeps, the process's
// resident peak so far, and the time of one best-move answer on boards a deal could give.
// Beside that limit, the table's own bytes: the time one thread takes only to move, per layer,
// the layer in and the next layer out (a bit a board of the numbered half) and the bytes the
// table keeps in and out, at the vector width the search's loops run, and the search's ratio
// to it. It judges nothing.
//   tumblet-solverbench           the figures
//   tumblet-solverbench --check   also holds every 5×5 board's table entry against a plain
//                                 search, and says how many differ
#include "core/TargetPatterns.h"
#include "dealsearch/PlainSearch.h"
#include "solver/KernelChoice.h"
#include "solver/Solver.h"

#include <algorithm>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;
constexpr int Runs = 7;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The process's resident peak so far, in kilobytes.
long peakKilobytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

double bestBuildSeconds(int size, int pattern, int threads)
{
    double best = 1e9;
    Solver::Options options;
    options.threads = threads;
    for (int run = 0; run < Runs; ++run) {
        const auto start = Clock::now();
        const Solver solver(size, pattern, options);
        best = std::min(best, secondsSince(start));
    }
    return best;
}

// One thread streaming the search's bytes: per layer, the layer read, the next layer written,
// and both planes of the table read and written.
double trafficLimitSeconds(int bits, int layers)
{
    const size_t words = BoardSet::wordsFor(bits);
    std::vector<uint64_t> layer(words, 1), next(words), codes(2 * words, 2);
    double best = 1e9;
    uint64_t sink = 0;
    for (int run = 0; run < Runs; ++run) {
        const auto start = Clock::now();
        for (int d = 0; d < layers; ++d) {
            for (size_t w = 0; w < words; ++w) {
                const uint64_t fresh = layer[w] & ~(codes[2 * w] | codes[2 * w + 1]);
                next[w] = fresh;
                codes[2 * w] |= fresh;
                codes[2 * w + 1] |= fresh;
            }
            std::swap(layer, next);
        }
        best = std::min(best, secondsSince(start));
        sink += layer[words / 2];
    }
    return sink == 42 ? best + 1e-12 : best;
}

// One layer's bytes moved: the layer read and the next written, the kept words read and
// written; in the baseline's width.
void moveLayerBaseline(const uint64_t* layer, uint64_t* next, size_t words, uint64_t* kept, size_t keptWords)
{
    for (size_t w = 0; w < words; ++w)
        next[w] = ~layer[w];
    for (size_t w = 0; w < keptWords; ++w)
        kept[w] += 1;
}

#if defined(__x86_64__)
// The same, 256 bits at a time, as the AVX2 loops run.
__attribute__((target("avx2"))) void moveLayerAvx2(const uint64_t* layer, uint64_t* next, size_t words, uint64_t* kept,
                                                   size_t keptWords)
{
    const __m256i ones = _mm256_set1_epi64x(-1), one = _mm256_set1_epi64x(1);
    size_t w = 0;
    for (; w + 4 <= words; w += 4)
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(next + w),
                            _mm256_xor_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(layer + w)), ones));
    for (; w < words; ++w)
        next[w] = ~layer[w];
    size_t k = 0;
    for (; k + 4 <= keptWords; k += 4) {
        auto* at = reinterpret_cast<__m256i*>(kept + k);
        _mm256_storeu_si256(at, _mm256_add_epi64(_mm256_loadu_si256(at), one));
    }
    for (; k < keptWords; ++k)
        kept[k] += 1;
}

// The same, 512 bits at a time, as the AVX-512 loops run.
__attribute__((target("avx512f"))) void moveLayerAvx512(const uint64_t* layer, uint64_t* next, size_t words,
                                                        uint64_t* kept, size_t keptWords)
{
    const __m512i ones = _mm512_set1_epi64(-1), one = _mm512_set1_epi64(1);
    size_t w = 0;
    for (; w + 8 <= words; w += 8)
        _mm512_storeu_si512(next + w, _mm512_xor_si512(_mm512_loadu_si512(layer + w), ones));
    for (; w < words; ++w)
        next[w] = ~layer[w];
    size_t k = 0;
    for (; k + 8 <= keptWords; k += 8)
        _mm512_storeu_si512(kept + k, _mm512_add_epi64(_mm512_loadu_si512(kept + k), one));
    for (; k < keptWords; ++k)
        kept[k] += 1;
}
#endif

// The table's own bytes moved once a layer, at the width the search runs.
double ownBytesSeconds(int bits, size_t keptBytes, int layers)
{
    const size_t words = BoardSet::wordsFor(bits), keptWords = keptBytes / sizeof(uint64_t);
    std::vector<uint64_t> layer(words, 1), next(words), kept(keptWords);
    auto move = moveLayerBaseline;
#if defined(__x86_64__)
    if (std::strcmp(KernelChoice::fastest().name, "avx2") == 0)
        move = moveLayerAvx2;
    if (std::strcmp(KernelChoice::fastest().name, "avx512") == 0)
        move = moveLayerAvx512;
#endif
    double best = 1e9;
    for (int run = 0; run < Runs; ++run) {
        const auto start = Clock::now();
        for (int d = 0; d < layers; ++d) {
            move(layer.data(), next.data(), words, kept.data(), keptWords);
            std::swap(layer, next);
        }
        best = std::min(best, secondsSince(start));
    }
    return layer[words / 2] + kept[0] == 42 ? best + 1e-12 : best;
}

// Boards reached from the target by random clicks, as a deal reaches them.
std::vector<PackedBoard> dealtLikeBoards(const Solver& solver, int count)
{
    std::mt19937 random(1);
    std::vector<PackedBoard> boards;
    const int cells = solver.moves().cells();
    for (int i = 0; i < count; ++i) {
        PackedBoard board = solver.target();
        for (int k = 0; k < 2 * solver.size(); ++k)
            board = solver.moves().after(board, int(random() % cells));
        boards.push_back(board);
    }
    return boards;
}

double bestMoveNanoseconds(const Solver& solver)
{
    const std::vector<PackedBoard> boards = dealtLikeBoards(solver, 200000);
    int sink = 0;
    const auto start = Clock::now();
    for (PackedBoard board : boards)
        sink += solver.bestMove(board);
    const double perAnswer = secondsSince(start) / double(boards.size());
    return sink == 42 ? perAnswer * 1e9 + 1e-9 : perAnswer * 1e9;
}
} // namespace

// Boards whose table entry differs from a plain search's distance modulo 3.
long long boardsDiffering(const Solver& solver)
{
    const std::vector<uint8_t> plain = PlainSearch::distances(solver.moves(), solver.target());
    long long differing = 0;
    for (PackedBoard board = 0; board < plain.size(); ++board) {
        const int expected = plain[board] == PlainSearch::Unreachable ? Solver::Unreachable : plain[board] % 3;
        differing += solver.distanceModuloThree(board) != expected;
    }
    return differing;
}

int main(int argc, char** argv)
{
    const bool check = argc > 1 && std::strcmp(argv[1], "--check") == 0;
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    std::printf("%-14s %9s %9s %9s %7s %9s %7s %8s %8s %9s\n", "table", "1 thr ms", "all ms", "limit ms", "ratio",
                "bytes ms", "xbytes", "kept MB", "peak MB", "best ns");
    for (int size = MinSize; size <= MaxSize; ++size)
        for (int pattern = 0; pattern < TargetPatterns::Count; ++pattern) {
            const double one = bestBuildSeconds(size, pattern, 1);
            const double all = bestBuildSeconds(size, pattern, cores);
            const long peak = peakKilobytes();
            const Solver solver(size, pattern);
            const double limit = trafficLimitSeconds(solver.numbering().bits(), solver.farthest() + 1);
            const double bytes = ownBytesSeconds(solver.numbering().bits(), solver.bytes(), solver.farthest() + 1);
            std::printf("%dx%d Pattern%d %9.2f %9.2f %9.3f %7.1f %9.3f %7.1f %8.2f %8.2f %9.0f\n", size, size,
                        pattern + 1, one * 1e3, all * 1e3, limit * 1e3, one / limit, bytes * 1e3, one / bytes,
                        solver.bytes() / 1048576.0, peak / 1024.0, bestMoveNanoseconds(solver));
        }
    std::printf("(all: %d threads; limit: one thread moving the layers and the table once per layer; bytes: the same\n"
                " for the table's own bytes, the layers and what it keeps, at the loops' width; loops: %s)\n",
                cores, KernelChoice::fastest().name);
    if (check)
        for (int pattern = 0; pattern < TargetPatterns::Count; ++pattern)
            std::printf("5x5 Pattern%d: %lld boards differ from a plain search\n", pattern + 1,
                        boardsDiffering(Solver(5, pattern)));
    return 0;
}
