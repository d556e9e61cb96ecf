// Prints, for every board size and pattern, what the help's tips page states: within how many
// moves every game a deal can give is solved, how many different boards a deal can give, and
// the most moves any board needs, with the time each search took.
//   tumblet-dealfacts --against-plain   also times a plain breadth-first search (a queue of
//                                       boards and a distance for each) over the same spaces
#include "core/PackedMoves.h"
#include "core/TargetPatterns.h"
#include "dealsearch/DealSearch.h"
#include "dealsearch/PlainSearch.h"
#include "solver/Solver.h"

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The farthest distance from the target, found one board at a time.
int plainFarthest(int size, int pattern)
{
    int farthest = 0;
    for (const uint8_t d : PlainSearch::distances(PackedMoves(size), Solver::targetOf(size, pattern)))
        if (d != PlainSearch::Unreachable && d > farthest)
            farthest = d;
    return farthest;
}
} // namespace

int main(int argc, char* argv[])
{
    const bool againstPlain = argc > 1 && std::strcmp(argv[1], "--against-plain") == 0;
    double total = 0, plainTotal = 0;
    for (int size = MinSize; size <= MaxSize; ++size) {
        for (int pattern = 0; pattern < TargetPatterns::Count; ++pattern) {
            const auto start = Clock::now();
            const DealFacts facts = DealSearch::factsFor(size, pattern);
            const double seconds = secondsSince(start);
            total += seconds;
            std::printf("%s  (%.2f s)\n", DealSearch::describe(facts).c_str(), seconds);
            if (againstPlain) {
                const auto plainStart = Clock::now();
                const int farthest = plainFarthest(size, pattern);
                const double plain = secondsSince(plainStart);
                plainTotal += plain;
                std::printf("    plain search: farthest board %d moves (%.2f s)\n", farthest, plain);
            }
            std::fflush(stdout);
        }
    }
    if (againstPlain)
        std::printf("all fifteen: %.2f s; a plain search of the same spaces: %.2f s (%.2fx)\n", total, plainTotal,
                    total / plainTotal);
    return 0;
}
