#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/data/game_enums.h"

namespace game {

struct WorldData;

// A level made of a world's random rooms.
struct RandomLevel {
    std::vector<int> roomsIndexes;

    bool operator==(const RandomLevel&) const = default;
};

using RandomLevelTable = std::vector<RandomLevel>;

// The entry for a world's progress level. Past the end of the table the choice is seeded by the level, so a level is
// the same however often it is built. The table must not be empty.
const RandomLevel& GetRandomLevel(const RandomLevelTable& table, int level);

// Gives the start of the resource name of a world's table.
class RandomLevelsPathProvider {
public:
    virtual ~RandomLevelsPathProvider() = default;
    virtual std::string GetPath(WorldType world) const = 0;
};

class DefaultRandomLevelsPath : public RandomLevelsPathProvider {
public:
    std::string GetPath(WorldType world) const override;
};

// The table files, such as HouseRandomLevels.json: one {"roomsIndexes":[...]} a line.
class RandomLevelsData {
public:
    static void SetPathProvider(std::unique_ptr<RandomLevelsPathProvider> provider);
    static std::string FileName(WorldType world);

    // A world without a file has an empty table; a broken line is an AssetError.
    static std::map<WorldType, RandomLevelTable> Load();
    static RandomLevelTable Load(WorldType world);
    // An AssetError unless the table has levels and names only rooms that the world has.
    static void Check(const RandomLevelTable& table, const WorldData& world);

    // For the tool that makes the tables.
    static void Save(WorldType world, const RandomLevelTable& levels, const std::filesystem::path& assetFolder);
};

}  // namespace game
