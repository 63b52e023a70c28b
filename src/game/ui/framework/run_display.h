#pragma once

#include "game/data/prelude.h"

namespace game {

// What the HUD measures of a run and the result screens show. It is there before the HUD is.
struct RunDisplay {
    float challengeTimer = 0;         // seconds used
    int challengeJumps = 0;           // jumps used
    int LevelProgressWhenFailed = 0;  // per cent; set at every finish, won or lost

    Event<bool, bool> ToggleChallengeTimerAction;  // whether the clock runs; whether the level is won
    Event<> ChallengeJump;
};

}  // namespace game
