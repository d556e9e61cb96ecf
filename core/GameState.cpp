/*
 * Keeps the one game record; a reset overwrites it in place, so references from state() stay
 * valid.
 */
#include "GameState.h"

namespace {
GameState theState;
}

GameState& state()
{
    return theState;
}

void resetState()
{
    theState = GameState{};
}
