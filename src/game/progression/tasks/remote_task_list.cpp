/*
 * Turns remote JSON into a task list, rewriting enumeration names as numbers first so that the
 * reader for stored records can take it.
 */
#include "game/progression/tasks/remote_task_list.h"

#include <nlohmann/json.hpp>

#include "game/data/record_json.h"
#include "game/data/task_type.h"

namespace game {
namespace {

// Turns a name into its number, as a stored record has it, and refuses what the enumeration does not declare.
template <class E>
void NormalizeEnum(nlohmann::json& task, const char* member) {
    // An absent member is left to the reader.
    if (!task.contains(member)) return;
    nlohmann::json& value = task[member];
    for (const Enumerator& each : Enumerators<E>()) {
        // A number must be declared too: it matches an enumerator's value or ends in the error
        // below.
        if (value != each.value && value != each.name) continue;
        value = each.value;
        return;
    }
    throw RecordError(fmt::format("a remote task has an unknown {}", member));
}

TaskDataListObject Parse(std::string_view text) {
    nlohmann::json json = nlohmann::json::parse(text);
    if (!json.is_object()) throw RecordError("a remote task list is no object");
    // On a missing List this adds a null, which is no array, so the loop is skipped.
    if (json["List"].is_array()) {
        for (nlohmann::json& task : json["List"]) {
            NormalizeEnum<ETaskType>(task, "ETaskType");
            NormalizeEnum<GameMode>(task, "UnlockedOnGamemode");
        }
    }
    TaskDataListObject list;
    record_json::Reader(json).Read(list);
    return list;
}

}  // namespace

std::optional<TaskDataListObject> ParseRemoteTaskList(std::string_view text) {
    TaskDataListObject list;
    // The assignment happens only after Parse has succeeded, so a fault leaves the list empty.
    if (!text.empty()) Guarded([&] { list = Parse(text); });
    return list.List.empty() ? std::nullopt : std::optional(list);
}

}  // namespace game
