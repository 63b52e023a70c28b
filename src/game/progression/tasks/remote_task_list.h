#pragma once

#include <optional>
#include <string_view>

#include "game/progression/tasks/tasks_static_data.h"

namespace game {

// Reads a task list from remote configuration: enumerations by name or by number, unknown members ignored. Nothing for
// an empty text or a list without tasks, and for a list with any fault, which is logged.
std::optional<TaskDataListObject> ParseRemoteTaskList(std::string_view text);

}  // namespace game
