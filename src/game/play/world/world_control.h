#pragma once

#include <map>
#include <string>

#include "game/data/challenge_data.h"
#include "game/data/designer_data.h"
#include "game/play/world/random_levels.h"
#include "game/play/world/room_chain.h"
#include "game/play/world/worlds_settings.h"

namespace platform {
class IAnalyticsSdk;
}

namespace game {

class EndlessWorld;
class IGameDataService;
class IPlayUI;
class RunContext;

enum class SceneType { Regular = 0, Random = 1 };

// Builds the level of each mode from rooms, and knows which world the player has reached.
//
// A normal level or a challenge is: an empty room, the level's rooms, the world's finish room unless the last of them
// has a finish position, and two empty rooms. A tower-jump level is one room.
class WorldControl : public Component {
public:
    static void Describe(Fields<WorldControl>& fields);
    static inline Ref<WorldControl> Instance;
    // Makes the next Init rebuild the progress per world from its total.
    static void ForceEqualizeProgress() { forceEqualizeProgress = true; }

    void Construct(IGameDataService& gameData, RunContext& run, platform::IAnalyticsSdk& analytics, IPlayUI& ui);
    void Init();

    // Each replaces the whole world.
    void SetupScene();  // the normal level of the current world
    void SetupEndlessScene();
    void LoadChallengeLevel(const ChallengeData& data);
    void LoadTowerJumpLevel(const TowerJumpData& data);
    void ReviveLevel();  // the same level again

    const std::vector<Ref<RoomDef>>& Rooms() const { return _chain.Rooms(); }
    Vec3 SpawnPoint() const { return _spawnPoint; }
    Vec3 CameraPoint() const { return _cameraPoint; }  // of a tower-jump level
    Ref<SceneObject> TowerJumpFinishTr() const { return _towerJumpFinishTr; }
    SceneType CurrentSceneType() const { return _currentSceneType; }
    const Template& CheckpointTemplate() const { return checkpointTemplate; }
    const WorldsSettings& Settings() const { return *worldsSettings; }
    void ResumeChairs();

    void EndlessTrigger();                       // grows the endless run by one room
    void OnEndlessRoomEnter(Ref<RoomDef> room);  // reports each room once
    Ref<RoomDef> FindRoomAtPosition(Vec3 position) const { return _chain.FindRoomAtPosition(position); }
    std::string GetPreviousRoomId(const RoomDef& room) const { return _chain.GetPreviousRoomId(room); }
    float GetRoomStartDistance(const RoomDef& room) const;

    // Completed levels of the current world. Setting it requests no save.
    int CurrentWorldProgressLevel() const;
    void SetCurrentWorldProgressLevel(int level);
    // Stores what normal play would have after that many levels.
    void SetCurrentProgressCheats(int newProgress);
    void SwitchWorld(WorldType world);

    WorldType GetWorldTypeByLevelIndex(int levelIndex) const;
    int LevelsUntilNextWorld(int totalProgress) const;
    const std::string& GetNextWorldLabelText() const;
    ETaskType GetStartLocationTaskID(WorldType world) const { return Settings().Get(world).StartTaskType; }
    ETaskType GetCompleteLocationTaskID(WorldType world) const { return Settings().Get(world).CompleteTaskType; }

    Event<SceneType> OnSceneSetup;
    Event<WorldType> OnWorldChanged;
    Event<WorldType> OnEndlessWorldChanged;

    WorldType CurrentWorld = WorldType::House;
    Vec3 LastCheckpoint{0};  // zero until one is reached

private:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;

    const WorldData& CurrentData() const { return Settings().Get(CurrentWorld); }
    void LoadRandomLevels();
    void SetupCurrentScene();
    void SetupRegularScene();
    void SetupRandomScene();
    void BuildLevel(const std::vector<Template>& rooms);
    void Clear();
    void AddEmptyRoom();
    void AddFinishRoom();
    void AddFinish(RoomDef& room);
    void StartIn(const RoomDef& room);
    void AddTitle(Vec3 spawn);
    void WarmWhatMayComeNext();

    static inline bool forceEqualizeProgress = false;

    Asset<WorldsSettings> worldsSettings;
    Template finishTemplate;
    Template titleTemplate;
    Template checkpointTemplate;
    Ref<EndlessWorld> endless;

    IGameDataService* _gameDataService = nullptr;
    RunContext* _run = nullptr;
    platform::IAnalyticsSdk* _analytics = nullptr;
    IPlayUI* _ui = nullptr;

    RoomChain _chain;
    bool _startWarmed = false;
    std::map<WorldType, RandomLevelTable> _randomLevels;
    ChallengeData _challengeData;
    SceneType _currentSceneType = SceneType::Regular;
    Vec3 _spawnPoint{0};
    Vec3 _cameraPoint{0};
    Ref<SceneObject> _towerJumpFinishTr;
    Ref<SceneObject> _title;
};

}  // namespace game
