/*
 * Polls the waiter frame by frame until it says false, the token is cancelled or the time runs
 * out; a token cancelled beforehand ends the wait before the limit is looked at.
 */
#include "app/identity/timing.h"

namespace app {

using namespace engine;

TaskOf<WaitOutcome> WaitWhileOrTimeout(std::function<bool()> waiter, TimeSpan limit, CancellationToken token) {
    if (token.IsCancelled()) co_return WaitOutcome{.cancelled = true};
    const Timer timer(limit);
    while (timer.IsWorking()) {
        if (token.IsCancelled() || !waiter()) co_return WaitOutcome{.cancelled = token.IsCancelled()};
        co_await NextFrame();
    }
    co_return WaitOutcome{.timedOut = true, .cancelled = token.IsCancelled()};
}

}  // namespace app
