#include "game/save/playtime_service.h"

#include <algorithm>
#include <utility>

#include "engine/core/application.h"
#include "engine/core/time.h"

namespace game {

void PlaytimeService::Init() {
    _lastSampleTime = Time::RealNow();
    Application::OnPause().Unsubscribe(this);
    Application::OnPause().Subscribe(this, &PlaytimeService::OnPause);
}

std::int64_t PlaytimeService::SamplePlaytimeDeltaSeconds() {
    const double now = Time::RealNow();
    const double elapsed = now - std::exchange(_lastSampleTime, now);
    const double paused = std::exchange(_backgroundDeltaTime, 0);
    // A sample taken in the middle of a pause leaves all of that pause to the next one, which may be shorter.
    return static_cast<std::int64_t>(std::max(0.0, elapsed - paused));
}

void PlaytimeService::OnPause(bool paused) {
    if (paused) {
        _backgroundStartTime = Time::RealNow();
    } else if (_backgroundStartTime) {
        _backgroundDeltaTime += Time::RealNow() - *_backgroundStartTime;
        _backgroundStartTime.reset();
    }
}

}  // namespace game
