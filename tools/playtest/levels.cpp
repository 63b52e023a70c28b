/*
 * Finds and loads the levels a script can ask for, and lists them for callers that want to go
 * through them. The load command picks a loader by its first word; the loaders check their number,
 * reseed the random numbers and then hand over to the game's own flow. Flow is the gate: it
 * refuses while the game manager is missing or not initialized, and World and ChallengeLists call
 * it before they touch anything else. LoadRoom has no entry of its own in the game, so it lends
 * its room to a normal level.
 */
#include "playtest/levels.h"

#include "engine/core/random.h"
#include "engine/scene/fields.h"
#include "game/data/i_static_data_service.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/camera/camera_follow.h"
#include "game/play/flow/game_manager.h"
#include "game/play/world/world_control.h"
#include "game/progression/challenges/challenges_static_data.h"
#include "playtest/bot/pilot.h"
#include "playtest/bot/terrain.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using namespace game;

constexpr int kHighestLevel = 100'000;
constexpr int kLevelsInARound = 1000;  // more than it takes to visit every world
constexpr float kEdgeMargin = 0.17f;   // the whole bottle stands on the platform

// Flow is called for its refusal alone; past it, the instance is taken to exist.
WorldControl& World() {
    Flow();
    return *WorldControl::Instance;
}

const ChallengesStaticData& ChallengeLists() {
    Flow();
    const auto* lists = Engine::ApplicationScope().Get<IStaticDataService>().ChallengesStaticData();
    if (!lists) throw Refusal("the challenges are missing");
    return *lists;
}

// Keyed by the id inside the file, not by its name, and so sorted by id. Of two files with the
// same id, the one listed later wins.
std::map<int, TowerJumpData> TowerLevelsById() {
    std::map<int, TowerJumpData> levels;
    for (const std::string& name : Assets::List("settings/tower")) {
        const Asset<TowerJumpData> level = Assets::Load<TowerJumpData>(name);
        levels[level->levelId] = *level;
    }
    return levels;
}

// By its id, or by its resource name.
Template FindRoom(const std::string& name) {
    for (const auto& world : World().Settings().dataList)
        for (const RoomsList* list : {&world->randomRooms, &world->regularRooms})
            for (const Template& room : list->roomTemplates)
                if (RoomDef::Of(room).Id() == name) return room;
    // Peek gives null for an asset that is not a room, and such assets are passed over.
    for (const std::string& asset : Assets::List("rooms"))
        if (const RoomDef* room = Template(asset).Peek<RoomDef>(); room && room->Id() == name) return Template(asset);
    if (Assets::Exists(name) && Template(name).Peek<RoomDef>()) return Template(name);
    throw Refusal(fmt::format("there is no room \"{}\"", name));
}

// The first level of that world; of the first world for a room that belongs to none.
int FirstLevelIndexOf(WorldType world) {
    for (int index = 0; index < kLevelsInARound; ++index)
        if (World().GetWorldTypeByLevelIndex(index) == world) return index;
    return 0;
}

// Props draw their timing when they are built. This makes a level the same whatever was played before it.
void ForgetHistory(const Session& session) {
    Random::SeedAll(session.Options().engine.seed);
}

void LoadNormal(Session& session, int level) {
    if (level < 1 || level > kHighestLevel) throw Refusal(fmt::format("there is no level {}", level));
    ForgetHistory(session);
    // Scripts count levels from 1 and the game from 0, so `load normal 1` sets progress 0.
    World().SetCurrentProgressCheats(level - 1);
}

void LoadTower(Session& session, int id) {
    const std::map<int, TowerJumpData> levels = TowerLevelsById();
    if (!levels.contains(id)) throw Refusal(fmt::format("there is no tower level {}", id));
    ForgetHistory(session);
    Flow().PrepareSceneForTowerJump(levels.at(id), id);
}

void LoadChallenge(Session& session, int id) {
    const ChallengeData* challenge = ChallengeLists().FindChallenge(id);
    // A challenge without a room cannot be built. Challenges() leaves those out by the same test.
    if (!challenge || !challenge->roomTemplate) throw Refusal(fmt::format("there is no challenge {}", id));
    ForgetHistory(session);
    if (!Flow().IsMainMenu()) Flow().GoMainMenu();  // or the HUD would go on showing the run before
    Flow().PrepareSceneForChallenge(*challenge, id);
}

// 0 is the left edge of the platform that the bottle starts on, 1 its right edge.
void MoveStart(Session& session, float share) {
    const Vec3 spawn = World().SpawnPoint();
    // Looks from slightly above the spawn point, so that the platform it rests on counts as being
    // under it. With no platform there, the bottle stays where it is.
    const std::optional<Rect> platform = Terrain(Pilot(session)).SurfaceUnder(Vec2(spawn) + Vec2(0, 0.1f));
    if (!platform) return;
    // On a platform from x = 2 to x = 6, the shares 0, 0.5 and 1 give 2.17, 4 and 5.83.
    const float x = Lerp(platform->min.x + kEdgeMargin, platform->max.x - kEdgeMargin, share);
    if (std::abs(x - spawn.x) < 0.01f) return;
    // The camera is aligned after the bottle has moved, as it would otherwise still be placed for
    // the old start.
    BottleControl::Instance->SpawnAtPosition({x, platform->max.y, 0});
    CameraFollow::Instance->Align();
}

// The room stands in for the first level of its world while that is built.
void LoadRoom(Session& session, Arguments& arguments) {
    const Template room = FindRoom(arguments.Word());
    const std::map<std::string, float> shares{{"left", 0.0f}, {"middle", 0.5f}, {"right", 1.0f}};
    const std::string start = arguments.IsEmpty() ? "" : arguments.Word();
    // The start is checked before anything is loaded, so a misspelt one leaves the current level
    // alone.
    if (!start.empty() && !shares.contains(start)) throw Refusal("a start is left, middle or right");
    arguments.End();

    const int index = FirstLevelIndexOf(RoomDef::Of(room).WorldType());
    // Asked again from the index, because a room of no world falls back to index 0, and then it is
    // that level's world whose list must be swapped.
    const WorldType world = World().GetWorldTypeByLevelIndex(index);
    const auto& worlds = World().Settings().dataList;
    RoomsList& levels = (*std::ranges::find(worlds, world, &WorldData::worldType))->regularRooms;
    // With one room in the list, the level has no other to choose. The list belongs to the shared
    // settings, so it must be put back both when loading succeeds and when it throws; otherwise
    // later levels of this world would be built from this room too.
    const RoomsList designed = std::exchange(levels, {{room}});
    try {
        LoadNormal(session, index + 1);
    } catch (...) {
        levels = designed;
        throw;
    }
    levels = designed;
    if (!start.empty()) MoveStart(session, shares.at(start));
}

constexpr std::string_view kLoadWords = "normal N | tower N | challenge ID | room ID | endless";

const Command load("load", kLoadWords, [](Session& session, Arguments& arguments) -> Json {
    const std::map<std::string, void (*)(Session&, int)> numbered{
        {"normal", LoadNormal}, {"tower", LoadTower}, {"challenge", LoadChallenge}};
    const std::string kind = arguments.Word();
    // Fetched before the kind is looked at, so while the game is loading that is the refusal
    // given, even for an unknown kind.
    GameManager& flow = Flow();
    if (kind == "room") {
        LoadRoom(session, arguments);
    } else if (kind == "endless") {
        arguments.End();
        flow.PrepareSceneForEndless();
    } else if (numbered.contains(kind)) {
        const int number = arguments.Count();
        arguments.End();
        numbered.at(kind)(session, number);
    } else {
        throw Refusal(fmt::format("\"{}\" is no kind of level", kind));
    }
    return {};
});

}  // namespace

GameManager& Flow() {
    if (!GameManager::Instance || !GameManager::Instance->IsInitialized()) throw Refusal("the game is still loading");
    return *GameManager::Instance;
}

std::vector<int> DesignedLevels() {
    std::vector<int> levels;
    std::map<WorldType, int> played;
    for (int index = 0; index < kLevelsInARound; ++index) {
        const WorldType world = World().GetWorldTypeByLevelIndex(index);
        // Counts the visits to each world and keeps a level while its world still has regular
        // rooms not yet counted. If a world has 2 rooms and levels 1, 2 and 5 are its first
        // visits, 1 and 2 are kept and 5 is not.
        if (played[world]++ < World().Settings().Get(world).regularRooms.Count()) levels.push_back(index + 1);
    }
    return levels;
}

std::vector<std::string> ChainableRooms() {
    std::vector<std::string> ids;
    for (const auto& world : World().Settings().dataList)
        for (const Template& room : world->randomRooms.roomTemplates)
            if (const std::string& id = RoomDef::Of(room).Id(); std::ranges::count(ids, id) == 0) ids.push_back(id);
    return ids;
}

std::vector<int> TowerLevels() {
    std::vector<int> ids;
    for (const auto& [id, level] : TowerLevelsById()) ids.push_back(id);
    return ids;
}

std::vector<int> Challenges() {
    std::vector<int> ids;
    for (const ChallengesDataList* list :
         {&ChallengeLists().NormalChallengesList(), &ChallengeLists().HardChallengesList()})
        for (const ChallengeChapterData& chapter : list->challengeChapterDatas)
            for (const ChallengeData& challenge : chapter.challenges)
                if (challenge.roomTemplate) ids.push_back(challenge.challengeId);
    return ids;
}

// Each entry is what follows the word `load`, so it can be passed to that command as it stands.
// DesignedLevels comes first and refuses while the game is loading.
std::vector<std::string> AllLevels() {
    std::vector<std::string> names;
    for (const int level : DesignedLevels()) names.push_back(fmt::format("normal {}", level));
    for (const std::string& id : ChainableRooms()) names.push_back("room " + id);
    for (const int id : TowerLevels()) names.push_back(fmt::format("tower {}", id));
    for (const int id : Challenges()) names.push_back(fmt::format("challenge {}", id));
    return names;
}

}  // namespace playtest
