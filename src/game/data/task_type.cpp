/*
 * Turns kinds into their stored names and converts ids between daily and weekly form by the word
 * "Weekly".
 */
#include "game/data/task_type.h"

#include "engine/core/names.h"

namespace game {
namespace {

constexpr std::string_view kWeekly = "Weekly";

}  // namespace

std::string TaskId(ETaskType type) {
    return std::string(engine::EnumName(type));
}

// Finds the word anywhere in the id, not just at the end, and only in this exact case.
bool IsWeeklyTaskId(std::string_view id) {
    return id.find(kWeekly) != std::string_view::npos;
}

std::string WeeklyTaskId(std::string_view id) {
    return std::string(id).append(IsWeeklyTaskId(id) ? "" : kWeekly);
}

std::string DailyTaskId(std::string_view id) {
    std::string daily(id);
    for (size_t at = daily.find(kWeekly); at != std::string::npos; at = daily.find(kWeekly, at))
        daily.erase(at, kWeekly.size());
    return daily;
}

}  // namespace game
