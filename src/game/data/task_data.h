#pragma once

#include <string>

#include "game/data/game_enums.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

enum class ETaskType;

// The definition of a daily or weekly task.
struct TaskData {
    static void Describe(engine::Fields<TaskData>& fields);

    std::string TaskDescription;
    game::ETaskType ETaskType{};
    GameMode UnlockedOnGamemode = GameMode::Normal;
    int Count = 0;  // the progress that completes it
    int Value = 0;
    bool Excluded = false;  // from the draw
    int Seconds = 0;

    static void Members(auto& record, auto&& member) {
        member("TaskDescription", record.TaskDescription);
        member("ETaskType", record.ETaskType);
        member("UnlockedOnGamemode", record.UnlockedOnGamemode);
        member("Count", record.Count);
        member("Value", record.Value);
        member("Excluded", record.Excluded);
        member("Seconds", record.Seconds);
    }
    bool operator==(const TaskData&) const = default;
};

}  // namespace game
