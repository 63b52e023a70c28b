#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "game/play/flow/run_context.h"
#include "game/ui/framework/run_display.h"

// What both the second chance and the result say of a lost run.
namespace game {

// A lost level never reads as complete.
inline int PercentReached(const RunDisplay& display) {
    return std::min(display.LevelProgressWhenFailed, 99);
}

// The limit that ended a challenge; none after a crash, and in the other modes.
inline std::optional<std::string> FailReason(const RunContext& run) {
    if (!run.IsMode(GameMode::Challenge) || run.TouchedGround) return std::nullopt;
    return run.FailReasonTime ? "OUT OF TIME" : "NO JUMPS LEFT";
}

}  // namespace game
