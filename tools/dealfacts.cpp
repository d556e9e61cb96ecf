// Prints, for every board size and pattern, the number of moves within which every game a
// deal can give is solved, and how many different boards a deal can give, with the time each
// search took. The help's tips page states these figures.
//   tumblet-dealfacts [--count-5x5]    (counting the 5×5 boards takes long)
#include "DealFacts.h"

#include <chrono>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    const bool countLargest = argc > 1 && std::strcmp(argv[1], "--count-5x5") == 0;
    for (int size = 3; size <= 5; ++size) {
        for (int pattern = 0; pattern < 5; ++pattern) {
            const auto start = std::chrono::steady_clock::now();
            const DealFacts facts = DealSearch::factsFor(size, pattern, size < 5 || countLargest);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("%dx%d Pattern%d: solved within %2d moves; ", size, size, pattern + 1, facts.solvedWithin);
            if (facts.dealtBoards >= 0)
                std::printf("%9lld different dealt boards", static_cast<long long>(facts.dealtBoards));
            else
                std::printf("dealt boards not counted   ");
            std::printf("  (%.2f s)\n", seconds);
            std::fflush(stdout);
        }
    }
    return 0;
}
