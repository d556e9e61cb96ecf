#pragma once
#include "RandomSource.h"

#include <random>

// The default random source: a Mersenne twister seeded from the clock.
class ClockRandom : public RandomSource {
public:
    void reseedFromClock() override;
    double nextFraction() override;

private:
    std::mt19937 engine_{5489u};
};
