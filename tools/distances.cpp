// Answers, for one size and target pattern, how many moves boards are from the target: a
// player's reckoning for the screen reader check, which plans its games by it (never the
// game's hint key). First line out: the target. Then one line in, one line out: a board as a
// number (bit i set where cell i holds the diagonal piece), its distance, -1 when no moves
// reach the target from it.
//   tumblet-distances SIZE PATTERN     (PATTERN from 1)
#include "core/GameState.h"
#include "core/TargetPatterns.h"
#include "solver/Solver.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    const int size = argc == 3 ? std::atoi(argv[1]) : 0;
    const int pattern = argc == 3 ? std::atoi(argv[2]) - 1 : -1;
    if (size < MinSize || size > MaxSize || pattern < 0 || pattern >= TargetPatterns::Count) {
        std::fprintf(stderr, "usage: tumblet-distances SIZE(%d-%d) PATTERN(1-%d)\n", MinSize, MaxSize,
                     TargetPatterns::Count);
        return 2;
    }
    const Solver solver(size, pattern);
    std::cout << solver.target() << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
        const unsigned long board = std::strtoul(line.c_str(), nullptr, 10);
        std::cout << solver.distance(PackedBoard(board)) << std::endl;
    }
    return 0;
}
