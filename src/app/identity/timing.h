#pragma once

#include <functional>

#include "engine/core/date_time.h"
#include "engine/core/task.h"

namespace app {

// Runs out by the wall clock, so also while the game is in the background.
class Timer {
public:
    explicit Timer(engine::TimeSpan duration) { Initialize(duration); }

    void Initialize(engine::TimeSpan duration) { _threshold = engine::DateTime::UtcNow() + duration; }
    bool IsWorking() const { return engine::DateTime::UtcNow() < _threshold; }

private:
    engine::DateTime _threshold;
};

// Neither: the wait ended because there was nothing left to wait for.
struct WaitOutcome {
    bool timedOut = false;
    bool cancelled = false;

    bool operator==(const WaitOutcome&) const = default;
};

// Asks `waiter` once a frame for as long as it says true. The limit is checked first, so a limit of 0 always times out.
engine::TaskOf<WaitOutcome> WaitWhileOrTimeout(std::function<bool()> waiter, engine::TimeSpan limit,
                                               engine::CancellationToken token);

}  // namespace app
