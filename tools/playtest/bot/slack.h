#pragma once

#include <optional>
#include <span>

#include "playtest/bot/route.h"

namespace playtest {

class Pilot;

// The narrowest window of ticks, among the taps played so far, inside which a tap still lands safely.
struct Slack {
    static constexpr int kWidest = 60;

    int frames = kWidest;            // no window is measured beyond this
    std::optional<engine::Vec2> at;  // where the bottle was shortly before that tap
};

// Plays the presses up to that tick, and measures each one in copies of the game by moving it and those after it.
void PlayAndMeasure(Pilot& pilot, std::span<const Press> presses, int untilTick, Slack& slack);

}  // namespace playtest
