#pragma once
#include <cstdint>

// Uniform fractions in [0, 1).
class RandomSource {
public:
    // A 32-bit draw as a fraction: divided by 2^32 it can never reach 1, unlike some library
    // distributions.
    static constexpr double fractionOf(uint32_t draw) { return draw / 4294967296.0; }

    virtual ~RandomSource() = default;
    virtual void reseedFromClock() = 0;
    virtual double nextFraction() = 0;
};
