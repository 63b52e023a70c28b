/*
 * Builds the rooms of the mode being played and keeps track of the current world. A setup call
 * clears the old world, appends the mode's rooms to the chain, then takes the spawn point from the
 * starting room and moves the title there. Construct comes first, and Init must have loaded the
 * random tables before a random level is set up. Progress is read from the player's progress
 * service each time and not kept here, while the scene type and the challenge data are stored so
 * that a revive can rebuild the same level.
 */
#include "game/play/world/world_control.h"

#include "engine/scene/registry.h"
#include "engine/scene/template_warming.h"
#include "game/data/i_analytics_controller.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/data/saturate.h"
#include "game/play/flow/run_context.h"
#include "game/play/play_ui.h"
#include "game/play/world/endless_world.h"
#include "platform/analytics_sdk.h"

namespace game {
namespace {

constexpr float kTitleAheadOfSpawn = 1;

void Warm(const Template& source) {
    Engine::System<TemplateWarming>().Add(source);
}

// A designed level, when the world still has one at that progress.
void WarmLevel(const RoomsList& levels, int level) {
    // The caller may pass a level past the last designed one, which simply warms nothing.
    if (level >= 0 && level < levels.Count()) Warm(levels.roomTemplates.at(level));
}

const Registered<WorldControl> registered;

}  // namespace

void WorldControl::Describe(Fields<WorldControl>& fields) {
    fields.Add("worldsSettings", &WorldControl::worldsSettings)
        .Add("finishTemplate", &WorldControl::finishTemplate)
        .Add("titleTemplate", &WorldControl::titleTemplate)
        .Add("checkpointTemplate", &WorldControl::checkpointTemplate)
        .Add("endless", &WorldControl::endless);
}

void WorldControl::Construct(IGameDataService& gameData, RunContext& run, platform::IAnalyticsSdk& analytics,
                             IPlayUI& ui) {
    _gameDataService = &gameData;
    _run = &run;
    _analytics = &analytics;
    _ui = &ui;
    // The event only sets the flag; the progress itself is rebuilt in the next Init.
    gameData.OnEqualizeProgressRequested.Subscribe(this, [] { ForceEqualizeProgress(); });
}

void WorldControl::Init() {
    // The flag is static, so a request outlives this component and is served by the Init of the
    // next one. The exchange clears it, so each request is served once.
    if (std::exchange(forceEqualizeProgress, false))
        SetCurrentProgressCheats(_gameDataService->PlayerProgressService().TotalProgress());
    LoadRandomLevels();
}

void WorldControl::LoadRandomLevels() {
    _randomLevels = RandomLevelsData::Load();
    // Checking each world of the sequence here makes a bad table fail in Init and not at some
    // later level. GetRandomLevel needs a table with levels, and SetupRandomScene uses its indexes
    // to pick rooms.
    for (const LevelWorldElement& block : Settings().levelWorldSequence)
        RandomLevelsData::Check(_randomLevels[block.WorldType], Settings().Get(block.WorldType));
}

void WorldControl::SetupScene() {
    // Progress counts from 0: with 10 designed rooms, levels 0 to 9 are designed and level 10 is
    // the first random one.
    const bool isDesigned = CurrentWorldProgressLevel() < CurrentData().regularRooms.Count();
    _currentSceneType = isDesigned ? SceneType::Regular : SceneType::Random;
    SetupCurrentScene();
}

void WorldControl::SetupCurrentScene() {
    if (_currentSceneType == SceneType::Regular)
        SetupRegularScene();
    else
        SetupRandomScene();
    OnSceneSetup.Raise(_currentSceneType);
}

void WorldControl::SetupRegularScene() {
    const RoomsList& levels = CurrentData().regularRooms;
    // A revive comes here with the stored scene type, without comparing progress with the list
    // again, so the level is clamped to the designed ones.
    BuildLevel({levels.roomTemplates.at(std::clamp(CurrentWorldProgressLevel(), 0, levels.Count() - 1))});
    // Room 0 is the empty room that BuildLevel puts in front, so room 1 is the level itself.
    _run->TutorialLevel = Rooms()[1]->IsTutorialLevel();
}

void WorldControl::SetupRandomScene() {
    std::vector<Template> rooms;
    for (const int index : GetRandomLevel(_randomLevels[CurrentWorld], CurrentWorldProgressLevel()).roomsIndexes)
        rooms.push_back(CurrentData().randomRooms.roomTemplates.at(index));
    BuildLevel(rooms);
    // The bottle starts in this room, so its checkpoint trigger is switched off; the level's later
    // rooms keep theirs.
    Rooms()[1]->DisableFirstCheckpoint();
}

void WorldControl::LoadChallengeLevel(const ChallengeData& data) {
    // Kept for ReviveLevel, which gets no data of its own.
    _challengeData = data;
    BuildLevel({data.roomTemplate});
}

void WorldControl::ReviveLevel() {
    if (!_run->IsMode(GameMode::Challenge)) return SetupCurrentScene();
    BuildLevel({_challengeData.roomTemplate});
    // A challenge chooses no scene type, so listeners get the one last stored.
    OnSceneSetup.Raise(_currentSceneType);
    _analytics->LogEvent("rewarded_revive_challenge");
}

// The order fixes the indexes: the first empty room makes Rooms()[1] the level's first room, which
// StartIn and the setup methods count on. Two level rooms make six rooms in all with a separate
// finish room, or five when the second has a finish position.
void WorldControl::BuildLevel(const std::vector<Template>& rooms) {
    Clear();
    AddEmptyRoom();
    for (const Template& room : rooms) _chain.Append(room);
    AddFinish(*_chain.Last());
    AddEmptyRoom();
    AddEmptyRoom();
    StartIn(*Rooms()[1]);
    WarmWhatMayComeNext();
}

void WorldControl::LoadTowerJumpLevel(const TowerJumpData& data) {
    Clear();
    const RoomDef& room = _chain.Append(data.roomTemplate);
    _towerJumpFinishTr = room.TowerJumpFinish();
    // Only a tower-jump room carries this object, so a room of another kind given as a tower stops
    // here.
    if (!_towerJumpFinishTr)
        throw AssetError(fmt::format("{}.json: the tower has no towerJumpFinish", data.roomTemplate.Name()));
    if (room.CameraPoint()) _cameraPoint = room.CameraPoint()->Position();
    StartIn(room);
    if (room.TowerJumpGameTitleTr()) _ui->SetLogoPositionForTowerJump(room.TowerJumpGameTitleTr()->Position());
}

void WorldControl::SetupEndlessScene() {
    Clear();
    endless->Begin(_chain);
    // Begin must have laid at least two rooms by now, or at() throws.
    StartIn(*Rooms().at(1));
    WarmWhatMayComeNext();
}

// The next level, in this world or in the one that follows it, and the rooms that later levels and the endless run
// are chained from.
void WorldControl::WarmWhatMayComeNext() {
    IPlayerProgressService& progress = _gameDataService->PlayerProgressService();
    const int totalProgress = progress.TotalProgress();
    const WorldType nextWorld = Settings().NextWorld(totalProgress).WorldType;
    // The level after the current one. The addition saturates, so progress at the top of the range
    // does not overflow, and WarmLevel ignores a level that high.
    std::vector<std::pair<WorldType, int>> worlds{{CurrentWorld, SaturatingAdd(CurrentWorldProgressLevel(), 1)}};
    // With one level or none left in the block, the next world may come first, so it goes to the
    // front of the list. Its progress is used without adding 1, because that level is still to be
    // played there.
    if (nextWorld != CurrentWorld && LevelsUntilNextWorld(totalProgress) <= 1)
        worlds.emplace(worlds.begin(), nextWorld, progress.GetWorldProgress(nextWorld));
    // Designed levels of both worlds are added before the random rooms of either.
    for (const auto& [world, level] : worlds) WarmLevel(Settings().Get(world).regularRooms, level);
    for (const auto& [world, level] : worlds)
        for (const Template& room : Settings().Get(world).randomRooms.roomTemplates) Warm(room);
}

// What the scene's first level will be built from, as soon as the record is known, while the start's last steps wait
// for their answers: a new process starts in the endless run, a scene loaded again in the run's mode.
void WorldControl::OnFrame() {
    if (_startWarmed || !_gameDataService->HasData()) return;
    // Set before the work, so the templates are added once and later frames return at the first
    // check.
    _startWarmed = true;
    if (_run->IsMode(GameMode::Endless)) {
        for (const Template& room : endless->FixedStart()) Warm(room);
        for (const Template& room : endless->SpawnRooms()) Warm(room);
        return;
    }
    // Worked out from the record and not read from CurrentWorld, which is House until something
    // switches it.
    const WorldType world = GetWorldTypeByLevelIndex(_gameDataService->PlayerProgressService().TotalProgress());
    WarmLevel(Settings().Get(world).regularRooms, _gameDataService->PlayerProgressService().GetWorldProgress(world));
}

void WorldControl::EndlessTrigger() {
    if (_run->IsMode(GameMode::Endless)) endless->Grow(_chain);
}

void WorldControl::Clear() {
    // Runs for every mode, so neither the rooms nor the walls of an endless run are left standing
    // in the next level.
    _chain.ClearWorld();
    endless->ClearWalls();
}

void WorldControl::AddEmptyRoom() {
    _chain.Append(CurrentData().emptyRoom);
}

void WorldControl::AddFinishRoom() {
    AddFinish(_chain.Append(CurrentData().finishRoom));
}

void WorldControl::AddFinish(RoomDef& room) {
    // AddFinishRoom calls back here with the room it has just added. That ends after one round
    // because WorldData::Validate demands a finish position in every world's finish room.
    if (!room.HasFinishPos()) return AddFinishRoom();
    Instantiate(finishTemplate, &room.Object()).SetPosition(room.FinishPos());
}

void WorldControl::StartIn(const RoomDef& room) {
    _spawnPoint = room.SpawnPointPos();
    AddTitle(_spawnPoint);
    _ui->ShowTitle();
}

void WorldControl::AddTitle(Vec3 spawn) {
    if (!_title) _title = Instantiate(titleTemplate);
    // One title serves all levels, since it is not part of the chain that Clear empties. Only its
    // x follows the spawn point; height and depth stay as they were.
    _title->SetPosition({spawn.x + kTitleAheadOfSpawn, _title->Position().y, _title->Position().z});
}

void WorldControl::ResumeChairs() {
    for (const Ref<RoomDef>& room : Rooms()) room->ResumeChairs();
}

void WorldControl::OnEndlessRoomEnter(Ref<RoomDef> room) {
    // Tests and marks in one step, so entering the room again reports nothing. The mark is on the
    // room object, so a rebuilt room is reported afresh. The position search gives null when no
    // room starts left of it.
    if (!room || std::exchange(room->IsEntered, true)) return;
    if (const auto analytics = IAnalyticsController::Instance)
        analytics->OnEndlessBlockReachedEvent(room->Id(), GetPreviousRoomId(*room), GetRoomStartDistance(*room), 1);
}

float WorldControl::GetRoomStartDistance(const RoomDef& room) const {
    // The starting room begins behind the spawn point, which would give a negative distance: with
    // the spawn at 5, a room that starts at 4 gives 0 and one that starts at 20 gives 15.
    return std::max(0.0f, room.StartPointPos().x - _spawnPoint.x);
}

int WorldControl::CurrentWorldProgressLevel() const {
    return _gameDataService->PlayerProgressService().GetWorldProgress(CurrentWorld);
}

void WorldControl::SetCurrentWorldProgressLevel(int level) {
    _gameDataService->PlayerProgressService().CurrentProgress()[CurrentWorld] = std::max(0, level);
    _gameDataService->TaskProgressService().SetFirstTryFlag();
}

void WorldControl::SetCurrentProgressCheats(int newProgress) {
    // Replaces the whole map, so progress that a world had before does not survive unless the new
    // total gives it.
    _gameDataService->PlayerProgressService().CurrentProgress() = Settings().ProgressPerWorld(newProgress);
    if (newProgress > 0) _gameDataService->TaskProgressService().SetFirstTryFlag();
    // Level indexes start at 0, so after newProgress completed levels the one to play next has
    // exactly that index.
    SwitchWorld(GetWorldTypeByLevelIndex(newProgress));
}

void WorldControl::SwitchWorld(WorldType world) {
    CurrentWorld = world;
    OnWorldChanged.Raise(world);
}

WorldType WorldControl::GetWorldTypeByLevelIndex(int levelIndex) const {
    return Settings().GetLevelWorldElementByLevelIndex(levelIndex).WorldType;
}

int WorldControl::LevelsUntilNextWorld(int totalProgress) const {
    return Settings().LevelsUntilNextWorld(totalProgress, CurrentWorldProgressLevel());
}

const std::string& WorldControl::GetNextWorldLabelText() const {
    const int totalProgress = _gameDataService->PlayerProgressService().TotalProgress();
    return Settings().Get(Settings().NextWorld(totalProgress).WorldType).labelText;
}

}  // namespace game
