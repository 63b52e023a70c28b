#pragma once

#include "playtest/bot/route.h"

namespace playtest {

class Pilot;

// The way to the pilot's goal, or as far as one was found.
struct Plan {
    bool complete = false;
    Route route;
    int endTick = 0;
    int trials = 0;
    // Of an incomplete plan: the furthest place reached, and how the jumps from there mostly ended.
    engine::Vec2 stuckAt{0};
    EFate obstacle = EFate::Playing;
};

// Tries moves in copies of the game, always from the most promising place, and leaves the game itself as it is. It
// gives up after `patience` trials in a row that got no further.
Plan Search(Pilot& pilot, int patience);

}  // namespace playtest
