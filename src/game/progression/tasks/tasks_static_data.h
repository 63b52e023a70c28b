#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/assets.h"
#include "game/data/prelude.h"
#include "game/data/task_data.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// The tasks that a set is drawn from.
struct TaskDataListObject {
    static void Describe(Fields<TaskDataListObject>& fields);

    // The first definition of that kind.
    std::optional<TaskData> Find(ETaskType type) const;

    bool TestMode = false;
    int TasksCount = 5;  // in a set
    std::vector<TaskData> List;

    static void Members(auto& record, auto&& member) {
        member("TestMode", record.TestMode);
        member("TasksCount", record.TasksCount);
        member("List", record.List);
    }
};

// The designer's task lists. Remote configuration may stand in for either.
struct TasksStaticData {
    static void Describe(Fields<TasksStaticData>& fields);
    void Validate(const AssetNode& node) const;

    Asset<const TaskDataListObject> DailyTasks;
    Asset<const TaskDataListObject> WeeklyTasks;
};

// The text of a task's row: its description with Count for "{0}" and, beside that, Seconds for "{1}". A description may
// come from remote configuration, so it must never be used as a format string.
std::string DescriptionOf(const TaskData& task);
// Every field, for the log.
std::string ToString(const TaskData& task);

}  // namespace game
