// Prints, for every board size and pattern, what the help's tips page states: within how many
// moves every game a deal can give is solved, how many different boards a deal can give, and
// the most moves any board needs, with the time each search took.
#include "DealSearch.h"

#include <chrono>
#include <cstdio>

int main()
{
    for (int size = 3; size <= 5; ++size) {
        for (int pattern = 0; pattern < 5; ++pattern) {
            const auto start = std::chrono::steady_clock::now();
            const DealFacts facts = DealSearch::factsFor(size, pattern);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::printf("%s  (%.2f s)\n", DealSearch::describe(facts).c_str(), seconds);
            std::fflush(stdout);
        }
    }
    return 0;
}
