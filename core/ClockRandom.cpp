/*
 * Turns engine draws into fractions; until reseeded, the sequence is the same in every run.
 */
#include "ClockRandom.h"

#include <chrono>

void ClockRandom::reseedFromClock()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    // Each seed value keeps 32 bits, so the count goes in as halves.
    std::seed_seq seed{static_cast<unsigned>(ticks), static_cast<unsigned>(ticks >> 32)};
    engine_.seed(seed);
}

double ClockRandom::nextFraction()
{
    return fractionOf(engine_());
}
