#pragma once

#include <vector>

#include "game/data/game_data_dto.h"
#include "platform/event_params.h"

// An event's parameters in the form in which the saved game keeps them, with their order and kinds.
namespace game {

std::vector<AnalyticsParamDto> ToStored(const platform::EventParams& params);
platform::EventParams FromStored(const std::vector<AnalyticsParamDto>& stored);

}  // namespace game
