#pragma once

#include <map>
#include <string>

#include "playtest/session.h"

namespace playtest {

// What a copy of the saved game holds that its player would miss if it went.
struct Holdings {
    std::map<std::string, int> progress;  // completed classic levels, by world
    float endlessRecord = 0;              // metres, of all time
    // Counted, as the rule that chooses between two copies counts them: of two copies with as many skins, each of
    // them its own, either may be kept without a question.
    int skins = 0;     // unlocked
    int chapters = 0;  // whose reward was paid

    static Holdings Of(const Json& record);        // an empty record holds nothing
    void Join(const Holdings& other);              // all that either holds
    void Meet(const Holdings& other);              // only what both hold
    Holdings Beyond(const Holdings& other) const;  // each measure where this holds more than the other, else none
    // What this lacks of `floor`, in words; empty when nothing.
    std::string Lacks(const Holdings& floor) const;
};

// The challenge lives after that many seconds in which the countdown ran, from the lives and the seconds that were
// left to the next one.
int LivesAfter(int lives, float timer, double seconds);
// Whether a second either way would change that answer, so that a frame's rounding could.
bool IsNearALife(float timer, double seconds);

// Reads one game's analytics for the milestones of its endless runs: the nth of a run lies beyond n intervals, since
// the bottle has to reach that distance before its room is built, and the extra life is offered once a run.
class MilestoneWatch {
public:
    static constexpr float kInterval = 50;  // metres, with no remote value

    // What went wrong, or an empty text.
    std::string See(const Json& event);

private:
    int _placed = 0;
    int _offers = 0;
};

}  // namespace playtest
