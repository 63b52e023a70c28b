/*
 * Reads, checks and writes the tables of random levels, one file per world with one JSON object
 * per line. Load only checks the form of each line; Check compares the room indexes with the rooms
 * the world really has. GetRandomLevel then maps any level number to an entry of a table that is
 * not empty.
 */
#include "game/play/world/random_levels.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/random.h"
#include "game/play/world/worlds_settings.h"

namespace game {
namespace {

constexpr std::string_view dataName = "RandomLevels";
constexpr std::string_view dataExtension = ".json";
constexpr int kFirstRepeatedLevel = 50;  // the easy levels at the head of a table do not come again

std::unique_ptr<RandomLevelsPathProvider> pathProvider = std::make_unique<DefaultRandomLevelsPath>();

// Entries count from 0 and lines from 1. They match because Load turns every line into exactly one
// entry or fails.
[[noreturn]] void Fail(WorldType world, size_t entry, std::string_view problem) {
    throw AssetError(fmt::format("{}: line {}: {}", RandomLevelsData::FileName(world), entry + 1, problem));
}

std::optional<RandomLevel> ParseLevel(const std::string& line) {
    // With exceptions turned off, bad JSON gives a discarded value in which find finds nothing, so
    // a blank line is rejected too.
    const Json level = Json::parse(line, nullptr, false);
    const auto rooms = level.find("roomsIndexes");
    if (rooms == level.end() || !rooms->is_array() || rooms->empty()) return std::nullopt;
    if (!std::all_of(rooms->begin(), rooms->end(), std::mem_fn(&Json::is_number_integer))) return std::nullopt;
    return RandomLevel{rooms->get<std::vector<int>>()};
}

}  // namespace

const RandomLevel& GetRandomLevel(const RandomLevelTable& table, int level) {
    const int size = static_cast<int>(table.size());
    // Seeding with the level gives the same choice each time that level is played.
    if (level >= size && size > kFirstRepeatedLevel) level = Random(level).Range(kFirstRepeatedLevel, size);
    // A table of 30 answers level 45 with its last entry, 29. Negative levels get entry 0, and an
    // empty table throws.
    return table.at(std::max(0, std::min(level, size - 1)));
}

std::string DefaultRandomLevelsPath::GetPath(WorldType world) const {
    return std::string(EnumName(world));
}

// The provider must not be null, and it affects only file names built after this call.
void RandomLevelsData::SetPathProvider(std::unique_ptr<RandomLevelsPathProvider> provider) {
    pathProvider = std::move(provider);
}

std::string RandomLevelsData::FileName(WorldType world) {
    return fmt::format("{}{}{}", pathProvider->GetPath(world), dataName, dataExtension);
}

std::map<WorldType, RandomLevelTable> RandomLevelsData::Load() {
    std::map<WorldType, RandomLevelTable> tables;
    for (const WorldType world : EnumValues<WorldType>()) tables[world] = Load(world);
    return tables;
}

RandomLevelTable RandomLevelsData::Load(WorldType world) {
    // A missing file is no error here; Check is what rejects the empty table.
    if (!Assets::FindFile(FileName(world))) return {};
    RandomLevelTable table;
    std::istringstream text(Assets::ReadFile(FileName(world)));
    for (std::string line; std::getline(text, line);) {
        std::optional<RandomLevel> level = ParseLevel(line);
        if (!level) Fail(world, table.size(), R"(expected {"roomsIndexes":[...]} with at least one whole number)");
        table.push_back(std::move(*level));
    }
    return table;
}

void RandomLevelsData::Check(const RandomLevelTable& table, const WorldData& world) {
    if (table.empty()) Fail(world.worldType, 0, "the world has no random levels");
    for (size_t entry = 0; entry < table.size(); ++entry)
        for (const int room : table[entry].roomsIndexes)
            if (room < 0 || room >= world.randomRooms.Count())
                Fail(world.worldType, entry, fmt::format("there is no random room {}", room));
}

void RandomLevelsData::Save(WorldType world, const RandomLevelTable& levels, const std::filesystem::path& assetFolder) {
    const std::filesystem::path path = assetFolder / FileName(world);
    std::ofstream file(path);
    for (const RandomLevel& level : levels) file << Json{{"roomsIndexes", level.roomsIndexes}} << '\n';
    // Flushing here brings out a failed open or write, which the destructor would hide.
    if (!file.flush()) throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

}  // namespace game
