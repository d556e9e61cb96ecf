#pragma once
#include "core/RandomSource.h"

#include <cstdint>
#include <random>
#include <vector>

// Gives the fractions of a script, then those of a seeded generator; counts reseeds.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(uint32_t seed = 1) : engine_(seed) {}

    // The fraction that draws cell c on a board of `cells` cells.
    static double fractionFor(int c, int cells) { return (c + 0.5) / cells; }

    void script(const std::vector<double>& fractions)
    {
        script_ = fractions;
        next_ = 0;
    }
    bool scriptUsedUp() const { return next_ >= script_.size(); }

    void reseedFromClock() override { ++reseeds; }
    double nextFraction() override
    {
        ++draws;
        if (next_ < script_.size())
            return script_[next_++];
        return fractionOf(engine_());
    }

    int reseeds = 0;
    int draws = 0;

private:
    std::mt19937 engine_;
    std::vector<double> script_;
    size_t next_ = 0;
};
