#pragma once

#include <limits>
#include <string>

#include "engine/core/math.h"
#include "playtest/session.h"

namespace playtest {

// The closest that the bottle came to the counters along the top of the screen while it was in play.
struct Closest {
    float margin = std::numeric_limits<float>::infinity();  // logical pixels from its top up to their lowest edge
    float counters = 0;                                     // how high that edge was, up from the bottom
    int frame = 0;                                          // counted from the start of the watch
    engine::Vec2 at{0};                                     // where the bottle was, in the world
    std::string room;                                       // the id of the room that it was in, and x in it
    float roomX = 0;
};

// Measures, after every frame of play while it lives, how far below the counters the bottle stays.
class FramingWatch {
public:
    explicit FramingWatch(Session& session);

    const Closest& Nearest() const { return _nearest; }

private:
    void Measure();

    engine::Owner _listener;
    int _frame = 0;
    Closest _nearest;
};

}  // namespace playtest
