#pragma once

#include <limits>
#include <vector>

#include "engine/core/math.h"

namespace playtest {

// A tap on the playing field. Ticks are the frames in which the game is not paused, counted from the bot's start.
struct Press {
    int tick = 0;
    int side = 1;  // 1 for the right half of the screen, -1 for the left

    auto operator<=>(const Press&) const = default;
};

// One jump, or a double jump.
struct Move {
    Press first;
    int delay = 0;  // ticks to the second tap; 0 for none
    int secondSide = 1;

    int Taps() const { return delay > 0 ? 2 : 1; }
    Press Last() const { return delay > 0 ? Press{first.tick + delay, secondSide} : first; }
    auto operator<=>(const Move&) const = default;
};

using Route = std::vector<Move>;

inline std::vector<Press> PressesOf(const Route& route) {
    std::vector<Press> presses;
    for (const Move& move : route) {
        presses.push_back(move.first);
        if (move.delay > 0) presses.push_back(move.Last());
    }
    return presses;
}

// A tap as the commands `frames` and `tap` would give it.
struct Tap {
    int frame = 0;
    engine::Vec2 point{0};
};

// What the bot is after, and how it weighs its ways there.
struct Goal {
    float distance = std::numeric_limits<float>::infinity();  // it stops on a platform beyond this
    bool allStars = false;
    bool thrifty = false;  // few and quick jumps, rather than easy ones
};

enum class EFate { Playing, Won, Arrived, Floor, Killed, OverLimit, StarMissed, Paused };

inline bool IsSuccess(EFate fate) {
    return fate == EFate::Won || fate == EFate::Arrived;
}

}  // namespace playtest
