#pragma once

#include <optional>
#include <string>
#include <vector>

#include "playtest/bot/planner.h"

namespace playtest {

class Pilot;

// What comes of the taps so far when no more follow, and which could follow.
struct Survey {
    struct Summary {
        EFate fate = EFate::Playing;  // when left alone
        int endTick = 0;
        bool grounded = false;  // it stood somewhere, or something launched or held it
        engine::Vec2 place{0};  // the furthest from which it can be tapped
        float progress = 0;
        int stars = 0;
    };

    std::string Pack() const;
    static Survey Unpack(std::string_view bytes);

    Summary summary;
    std::vector<Option> options;
};

enum class ELook {
    Quick,     // until all is still, for the likely moves
    Thorough,  // for ten seconds whatever happens, for all kinds of moves
};

// Lets the game run on and watches it, so call it in a copy. After a move, the flight that the move began is taken as
// settled, and tapping is considered again once something has caught the bottle or changed its course.
Survey Scout(Pilot& pilot, bool afterMove, ELook look);

// The bottle's kicks, and the edges that a tower wraps it at.
Ballistics::Rules RulesOf(const Pilot& pilot);

// The move that looks best for the standing bottle, at a glance: nothing is watched or tried, so it may well fail.
std::optional<Move> Guess(const Pilot& pilot);

}  // namespace playtest
