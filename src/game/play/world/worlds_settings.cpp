/*
 * Turns a total number of completed levels into worlds and progress per world. The blocks of
 * levelWorldSequence are played in order and then again from the start, so a level index is first
 * reduced to its place within one round. The Validate methods hold the conditions that this
 * arithmetic and the level building rest on: a sequence that is not empty, blocks that have
 * levels, and worlds that can be found.
 */
#include "game/play/world/worlds_settings.h"

#include <numeric>

#include "engine/scene/registry.h"
#include "game/data/task_type.h"
#include "game/play/world/room_def.h"

namespace game {
namespace {

const Registered<WorldData, WorldsSettings> registered;

int TotalLevels(const std::vector<LevelWorldElement>& sequence) {
    return std::accumulate(sequence.begin(), sequence.end(), 0,
                           [](int sum, const LevelWorldElement& block) { return sum + block.Levels; });
}

size_t BlockOfLevel(const std::vector<LevelWorldElement>& sequence, int levelIndex) {
    // With a House block of 10 and a Park block of 5, level 12 leaves 12 - 10 = 2 and falls in
    // block 1, while level 15 starts the next round at block 0. The remainder is below the round's
    // total, so the loop stops inside the sequence.
    int rest = levelIndex % TotalLevels(sequence);
    size_t block = 0;
    while (rest >= sequence[block].Levels) rest -= sequence[block++].Levels;
    return block;
}

}  // namespace

void RoomsList::Describe(Fields<RoomsList>& fields) {
    fields.Add("roomTemplates", &RoomsList::roomTemplates);
}

void WorldData::Describe(Fields<WorldData>& fields) {
    fields.Add("worldType", &WorldData::worldType)
        .Add("regularRooms", &WorldData::regularRooms)
        .Add("randomRooms", &WorldData::randomRooms)
        .Add("emptyRoom", &WorldData::emptyRoom)
        .Add("finishRoom", &WorldData::finishRoom)
        .Add("StartTaskType", &WorldData::StartTaskType)
        .Add("CompleteTaskType", &WorldData::CompleteTaskType)
        .Add("labelText", &WorldData::labelText);
}

void WorldData::Validate(const AssetNode& node) const {
    if (!emptyRoom || !finishRoom) node.Fail("a world needs an emptyRoom and a finishRoom");
    // WorldControl adds this room when a level's last room has no finish position, and would go on
    // adding it if it had none either.
    if (!RoomDef::Of(finishRoom).HasFinishPos()) node["finishRoom"].Fail("the room has no finishPos");
    if (randomRooms.Count() == 0) node.Fail("a world needs randomRooms");
    const auto canSpawn = [](const Template& room) { return RoomDef::Of(room).CanBeSpawnRoom(); };
    if (worldType == WorldType::House && std::ranges::none_of(randomRooms.roomTemplates, canSpawn))
        node["randomRooms"].Fail("the endless run starts here, so one of these needs canBeSpawnRoom");
}

void LevelWorldElement::Describe(Fields<LevelWorldElement>& fields) {
    fields.Add("Levels", &LevelWorldElement::Levels).Add("WorldType", &LevelWorldElement::WorldType);
}

void LevelWorldElement::Validate(const AssetNode& node) const {
    // Keeps the divisors in BlockOfLevel, LevelsUntilNextWorld and ProgressPerWorld above zero.
    if (Levels <= 0) node.Fail("a block needs at least one level");
}

void WorldsSettings::Describe(Fields<WorldsSettings>& fields) {
    fields.Add("dataList", &WorldsSettings::dataList).Add("levelWorldSequence", &WorldsSettings::levelWorldSequence);
}

void WorldsSettings::Validate(const AssetNode& node) const {
    // Without blocks a round would have 0 levels, and the level arithmetic divides by that number.
    if (levelWorldSequence.empty()) node.Fail("the levelWorldSequence is empty");
    if (!Find(WorldType::House) || !Find(WorldType::Park)) node.Fail("the endless run needs a House and a Park");
    // Goes by index so that the failure points at the entry that names the missing world.
    for (size_t i = 0; i < levelWorldSequence.size(); ++i)
        if (!Find(levelWorldSequence[i].WorldType)) node["levelWorldSequence"].Items()[i].Fail("no such world");
}

const WorldData* WorldsSettings::Find(WorldType world) const {
    // If two entries have the same world, the first one counts.
    const auto found = std::ranges::find(dataList, world, &WorldData::worldType);
    return found == dataList.end() ? nullptr : found->get();
}

const WorldData& WorldsSettings::Get(WorldType world) const {
    if (const WorldData* const data = Find(world)) return *data;
    throw AssetError(fmt::format("the worlds' settings have no world {}", EnumName(world)));
}

const LevelWorldElement& WorldsSettings::GetLevelWorldElementByLevelIndex(int levelIndex) const {
    return levelWorldSequence[BlockOfLevel(levelWorldSequence, levelIndex)];
}

const LevelWorldElement& WorldsSettings::NextWorld(int totalProgress) const {
    // Starts from the last completed level, hence the -1: with blocks of 10 and 5, a total of 10
    // looks at level 9 in block 0 and gives block 1. A total of 0 gives index -1, whose negative
    // remainder also lands in block 0. After the last block the sequence wraps to the first.
    return levelWorldSequence[(BlockOfLevel(levelWorldSequence, totalProgress - 1) + 1) % levelWorldSequence.size()];
}

int WorldsSettings::LevelsUntilNextWorld(int totalProgress, int worldProgress) const {
    const WorldType world = GetLevelWorldElementByLevelIndex(totalProgress - 1).WorldType;
    // If a world has several blocks, its first one sets the length.
    const int levels = std::ranges::find(levelWorldSequence, world, &LevelWorldElement::WorldType)->Levels;
    // With 10 levels, a progress of 7 leaves 3. A progress of 10 would leave a full 10, which the
    // outer remainder turns into 0.
    return (levels - worldProgress % levels) % levels;
}

std::map<WorldType, int> WorldsSettings::ProgressPerWorld(int totalProgress) const {
    // With blocks of 10 and 5, a total of 27 is one round and 12 levels over: the first world gets
    // 10 + 10 = 20 and the second 5 + 2 = 7. A negative total counts as 0.
    const auto [rounds, partRound] = std::div(std::max(0, totalProgress), TotalLevels(levelWorldSequence));
    std::map<WorldType, int> progress;
    int rest = partRound;
    for (const LevelWorldElement& block : levelWorldSequence) {
        const int inPartRound = std::min(rest, block.Levels);
        rest -= inPartRound;
        // Adds up, because a world may have more than one block. A world with no completed levels
        // gets no entry.
        if (const int levels = rounds * block.Levels + inPartRound) progress[block.WorldType] += levels;
    }
    return progress;
}

}  // namespace game
