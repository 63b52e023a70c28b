/*
 * Describes the task lists to the asset loader, looks tasks up by type and turns a task into text
 * for players or for logs. DescriptionOf fills in the designer's placeholders, and ToString lists
 * the raw fields.
 */
#include "game/progression/tasks/tasks_static_data.h"

#include <algorithm>

#include "engine/scene/registry.h"
#include "game/data/task_type.h"

namespace game {
namespace {

const Registered<TaskDataListObject, TasksStaticData> registered;

void ReplaceAll(std::string& text, std::string_view placeholder, int number) {
    const std::string digits = std::to_string(number);
    // The search goes on behind the inserted digits, so they are not scanned again.
    for (size_t at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at + digits.size()))
        text.replace(at, placeholder.size(), digits);
}

}  // namespace

void TaskDataListObject::Describe(Fields<TaskDataListObject>& fields) {
    fields.Add("TestMode", &TaskDataListObject::TestMode)
        .Add("TasksCount", &TaskDataListObject::TasksCount)
        .Add("List", &TaskDataListObject::List);
}

std::optional<TaskData> TaskDataListObject::Find(ETaskType type) const {
    const auto task = std::ranges::find(List, type, &TaskData::ETaskType);
    // Returns a copy, which stays valid when the list is replaced.
    return task != List.end() ? std::optional(*task) : std::nullopt;
}

void TasksStaticData::Describe(Fields<TasksStaticData>& fields) {
    fields.Add("DailyTasks", &TasksStaticData::DailyTasks).Add("WeeklyTasks", &TasksStaticData::WeeklyTasks);
}

void TasksStaticData::Validate(const AssetNode& node) const {
    // Only presence is checked; an empty list passes.
    if (!DailyTasks || !WeeklyTasks) node.Fail("a list of tasks is missing");
}

std::string DescriptionOf(const TaskData& task) {
    std::string text = task.TaskDescription;
    // Without {0} the text is returned as written, even if it contains {1}. "Win {0} in {1} s"
    // with Count 3 and Seconds 60 becomes "Win 3 in 60 s".
    if (text.find("{0}") == std::string::npos) return text;
    ReplaceAll(text, "{1}", task.Seconds);
    ReplaceAll(text, "{0}", task.Count);
    return text;
}

std::string ToString(const TaskData& task) {
    return fmt::format(
        "{{ TaskDescription: {}, ETaskType: {}, UnlockedOnGamemode: {}, Count: {}, Value: {}, Excluded: {}, "
        "Seconds: {} }}",
        task.TaskDescription, EnumName(task.ETaskType), EnumName(task.UnlockedOnGamemode), task.Count, task.Value,
        task.Excluded ? "True" : "False", task.Seconds);
}

}  // namespace game
