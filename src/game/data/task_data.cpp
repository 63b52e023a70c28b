/*
 * Binds TaskData's seven fields to names that repeat the member names; Members in the header lists
 * the same pairs, so a new field belongs in both.
 */
#include "game/data/task_data.h"

#include "engine/scene/fields.h"
#include "game/data/task_type.h"

namespace game {

void TaskData::Describe(engine::Fields<TaskData>& fields) {
    fields.Add("TaskDescription", &TaskData::TaskDescription)
        .Add("ETaskType", &TaskData::ETaskType)
        .Add("UnlockedOnGamemode", &TaskData::UnlockedOnGamemode)
        .Add("Count", &TaskData::Count)
        .Add("Value", &TaskData::Value)
        .Add("Excluded", &TaskData::Excluded)
        .Add("Seconds", &TaskData::Seconds);
}

}  // namespace game
