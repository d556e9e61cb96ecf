#pragma once
#include "RecordingDisplay.h"
#include "ScriptedRandom.h"
#include "core/GameCore.h"

#include <cstdint>

// A game played against a display that records and a random source that plays a script:
// `auto& [display, random, game] = recorded;` names the three.
struct RecordedGame {
    explicit RecordedGame(uint32_t seed = 1) : random(seed), game(display, random) {}

    RecordingDisplay display;
    ScriptedRandom random;
    GameCore game;
};
