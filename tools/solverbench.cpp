// Figures for scripts/bench.sh: for every size and pattern, the time to build the solver's
// table (best of three, one thread), the memory it keeps, the process's resident peak so far, and
// the time of one best-move answer on boards a deal could give. It judges nothing.
#include "Solver.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {
using Clock = std::chrono::steady_clock;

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
} // namespace

int main()
{
    std::printf("%-14s %10s %10s %12s %12s\n", "table", "build ms", "kept MB", "peak RSS MB", "best move ns");
    for (int size = 3; size <= 5; ++size)
        for (int pattern = 0; pattern < 5; ++pattern) {
            double best = 1e9;
            for (int run = 0; run < 3; ++run) {
                const auto start = Clock::now();
                const Solver solver(size, pattern);
                best = std::min(best, secondsSince(start));
            }
            const long peak = peakKilobytes();
            const Solver solver(size, pattern);
            const std::vector<PackedBoard> boards = dealtLikeBoards(solver, 200000);
            int sink = 0;
            const auto start = Clock::now();
            for (PackedBoard board : boards)
                sink += solver.bestMove(board);
            const double perAnswer = secondsSince(start) / double(boards.size());
            std::printf("%dx%d Pattern%d %10.2f %10.2f %12.2f %12.0f%s\n", size, size, pattern + 1, best * 1e3,
                        solver.bytes() / 1048576.0, peak / 1024.0, perAnswer * 1e9, sink == 42 ? " " : "");
        }
    return 0;
}
