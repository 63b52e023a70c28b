#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"

namespace game {

enum class ETaskType;

struct RoomsList {
    static void Describe(Fields<RoomsList>& fields);

    int Count() const { return static_cast<int>(roomTemplates.size()); }

    std::vector<Template> roomTemplates;
};

// What one world is built from.
struct WorldData {
    static void Describe(Fields<WorldData>& fields);
    void Validate(const AssetNode& node) const;

    WorldType worldType = WorldType::Undefined;
    RoomsList regularRooms;  // the designed levels, in order
    RoomsList randomRooms;   // what later levels and the endless run are chained from
    Template emptyRoom;      // before and after every level
    Template finishRoom;     // ends a level whose last room has no finish position
    ETaskType StartTaskType{};
    ETaskType CompleteTaskType{};
    std::string labelText;
};

// A stretch of consecutive levels in one world.
struct LevelWorldElement {
    static void Describe(Fields<LevelWorldElement>& fields);
    void Validate(const AssetNode& node) const;

    int Levels = 5;
    game::WorldType WorldType = game::WorldType::Undefined;
};

// The worlds, and the sequence in which the normal levels visit them over and over.
struct WorldsSettings {
    static void Describe(Fields<WorldsSettings>& fields);
    void Validate(const AssetNode& node) const;

    const WorldData* Find(WorldType world) const;
    const WorldData& Get(WorldType world) const;  // an AssetError when there is none

    // A level's index is the number of levels completed before it.
    const LevelWorldElement& GetLevelWorldElementByLevelIndex(int levelIndex) const;
    // Both are seen from the level completed last.
    const LevelWorldElement& NextWorld(int totalProgress) const;
    int LevelsUntilNextWorld(int totalProgress, int worldProgress) const;
    // The levels completed in each world after that many in all.
    std::map<WorldType, int> ProgressPerWorld(int totalProgress) const;

    std::vector<Asset<WorldData>> dataList;
    std::vector<LevelWorldElement> levelWorldSequence;
};

}  // namespace game
