#include <iostream>

#include "engine/scene/fields.h"
#include "game/play/world/endless_settings.h"
#include "game/play/world/room_def.h"
#include "game/play/world/worlds_settings.h"
#include "playtest/session.h"
#include "playtest/tables/random_levels_builder.h"

namespace playtest {
namespace {

using namespace game;

std::vector<RandomLevelsBuilder::Room> RoomsOf(const WorldData& world) {
    const std::vector<Template>& templates = world.randomRooms.roomTemplates;
    const auto canSpawn = [](const Template& room) { return RoomDef::Of(room).CanBeSpawnRoom(); };
    // A world in which no endless run begins marks none, and then any room may open a level.
    const bool isUnmarked = std::ranges::none_of(templates, canSpawn);
    std::vector<RandomLevelsBuilder::Room> rooms;
    for (const Template& room : templates) rooms.push_back({RoomDef::Of(room).Id(), isUnmarked || canSpawn(room)});
    return rooms;
}

// tables DIR
const Job tables("tables", [](const app::LaunchOptions& options, Arguments& arguments) {
    const std::filesystem::path folder = arguments.Word();
    arguments.End();

    // It runs no frame: the game would not start on the tables that are about to be replaced.
    const Session session(options);
    const auto successions = Assets::Load<EndlessGenerationSettings>("settings/endless_generation");
    const auto worlds = Assets::Load<WorldsSettings>("settings/worlds");
    for (const Asset<WorldData>& world : worlds->dataList) {
        const uint64_t seed = Random(options.engine.seed).Next() + static_cast<uint64_t>(world->worldType);
        const RandomLevelTable table = RandomLevelsBuilder(RoomsOf(*world), *successions, seed).Build();
        RandomLevelsData::Save(world->worldType, table, folder);
        std::cout << (folder / RandomLevelsData::FileName(world->worldType)).string() << '\n';
    }
    return 0;
});

}  // namespace
}  // namespace playtest
