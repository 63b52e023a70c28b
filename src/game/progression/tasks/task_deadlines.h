#pragma once

#include "engine/core/date_time.h"
#include "game/data/prelude.h"

// When the task sets end. All times are local.
namespace game {

// The next noon, or this moment when it is exactly noon.
DateTime DailyDeadline(DateTime now);
// The same for Friday noon.
DateTime WeeklyDeadline(DateTime now);
// When the player is reminded of unfinished daily tasks: the evening before their deadline.
DateTime EveningBefore(DateTime deadline);

}  // namespace game
