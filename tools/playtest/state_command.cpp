/*
 * Answers the commands `state` and `record` of a play session. `state` starts from the values of a
 * loading game and lets the registered reporters write over them in the same Json, while `record`
 * gives the saved game itself.
 */
#include "playtest/state_command.h"

#include <utility>
#include <vector>

#include "app/startup/game_entry_point.h"
#include "engine/core/time.h"
#include "game/data/game_data_dto.h"
#include "game/data/i_game_data_service.h"

namespace playtest {
namespace {

using namespace game;

std::vector<std::pair<StateReporter::Report, StateReporter::When>>& Reporters() {
    // Made at the first call, so a reporter that is a global of another source file can register
    // before this file's own globals exist.
    static std::vector<std::pair<StateReporter::Report, StateReporter::When>> reporters;
    return reporters;
}

IGameDataService& GameData() {
    return Engine::ApplicationScope().Get<IGameDataService>();
}

bool IsSceneStarted() {
    const auto* entryPoint = Engine::CurrentScene().Find<app::GameEntryPoint>();
    // A scene without an entry point counts as not started.
    return entryPoint && entryPoint->IsSceneStarted();
}

// Every member is always there; these are the values of a game that is still loading.
Json LoadingState() {
    return {{"frame", Time::Frame()},
            {"flow", "Loading"},
            {"mode", nullptr},
            {"world", nullptr},
            {"won", false},
            {"screen", nullptr},
            {"popups", Json::array()},
            {"overlays", Json::array()},
            {"ad", nullptr},
            {"lives", 0},
            {"gems", GameData().HasData() ? GameData().GetData().Gems : 0},
            {"rooms", Json::array()},
            {"objects", Engine::CurrentScene().ObjectCount()},
            {"bottle", nullptr}};
}

const Command state("state", "", [](Session&, Arguments& arguments) -> Json {
    arguments.End();
    Json answer = LoadingState();
    const bool started = IsSceneStarted();
    answer["started"] = started;
    // Reporters run in the order of registration and a later one overwrites an earlier one.
    // Between source files that order is not fixed, so two reporters must not write the same
    // member.
    for (const auto& [report, when] : Reporters())
        if (started || when == StateReporter::When::Always) report(answer);
    return answer;
});

const Command record("record", "", [](Session&, Arguments& arguments) -> Json {
    arguments.End();
    if (!GameData().HasData()) throw Refusal("the saved game has not been loaded yet");
    // Parsed again so that the answer holds an object and not a text with escaped quotes.
    return {{"record", Json::parse(GameData().GetData().ToJson())}};
});

}  // namespace

StateReporter::StateReporter(Report report, When when) {
    Reporters().emplace_back(report, when);
}

}  // namespace playtest
