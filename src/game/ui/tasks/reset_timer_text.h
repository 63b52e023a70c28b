#pragma once

#include <string>

#include "engine/core/date_time.h"

// The time until a set of tasks is drawn anew. A deadline that has passed reads without a sign.
namespace game {

std::string DailyResetText(engine::TimeSpan timeLeft);   // "Reset timer 7:05:09"
std::string WeeklyResetText(engine::TimeSpan timeLeft);  // "Reset timer 2d 5h", on the last day "... 0d 7:05:09"

}  // namespace game
