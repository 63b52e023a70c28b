#pragma once

#include <string>

#include "engine/core/date_time.h"

// How the challenge lives read on the screens.
namespace game {

inline constexpr const char* kLivesFullText = "FULL";

std::string FormatLives(int lives);                    // "03"
std::string FormatLivesTimer(engine::TimeSpan timer);  // "04:12"

}  // namespace game
