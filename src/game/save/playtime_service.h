#pragma once

#include <cstdint>
#include <optional>

#include "game/data/prelude.h"

namespace game {

// Measures the real time that the player spends with the game in the foreground.
class PlaytimeService : public Owner {
public:
    void Init();
    // Whole seconds since the last sample; the fraction is dropped.
    std::int64_t SamplePlaytimeDeltaSeconds();

private:
    void OnPause(bool paused);

    double _lastSampleTime = 0;
    std::optional<double> _backgroundStartTime;  // while in the background
    double _backgroundDeltaTime = 0;             // since the last sample
};

}  // namespace game
