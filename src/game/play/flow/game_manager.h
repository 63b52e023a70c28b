#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/state_machine.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "game/data/challenge_data.h"
#include "game/data/designer_data.h"
#include "game/play/flow/run_context.h"
#include "game/play/world/level_colors.h"

namespace engine {
class Animator;
class Canvas;
}  // namespace engine

namespace platform {
class IAnalyticsSdk;
class IDevice;
}  // namespace platform

namespace game {

class BottleControl;
class CameraControl;
class ChallengeResults;
class GamePlayControl;
class IGameDataService;
class IPlayUI;
class MilestoneRewards;
class RunTasks;
class StoreReviewPrompt;
class WorldControl;

// The flow of the game scene: prepares the level of each mode, starts it, revives the bottle and settles the run.
// What outlives the scene (mode, lives, stars, challenge limits) is in RunContext.
class GameManager : public Component {
public:
    enum class State { MainMenu = 0, GamePlay = 1, GameFinish = 2 };
    struct StateChange {
        State oldState;
        State newState;
    };

    static void Describe(Fields<GameManager>& fields);
    static inline Ref<GameManager> Instance;

    void Construct(RunContext& run, IGameDataService& gameData, CameraControl& cameras, RunTasks& tasks,
                   ChallengeResults& challengeResults, MilestoneRewards& milestones, StoreReviewPrompt& storeReview,
                   platform::IAnalyticsSdk& analytics, platform::IDevice& device, IPlayUI& ui);
    // Enters the main menu, which builds the first level.
    void Init();

    bool IsInitialized() const { return _isInitialized; }
    State CurrentState() const { return _states.Current(); }
    bool IsMainMenu() const { return CurrentState() == State::MainMenu; }
    // After each completed change; the first is MainMenu to MainMenu.
    Event<StateChange>& StateChangeAsObservable() { return _stateChanged; }

    // Each builds a level and leaves the flow in the main menu, except a challenge, which starts at once.
    void PrepareModeScene(GameMode newGameMode);  // Normal and Endless only
    void PrepareSceneForNormal();
    void PrepareSceneForEndless();
    void PrepareSceneForTowerJump(std::optional<TowerJumpData> data, int levelIndex);
    void PrepareSceneForChallenge(ChallengeData data, int challengeIndex);

    // Starts play with the first kick. Ignored outside the main menu, and for a moment after a level was prepared.
    void StartGame();
    void BackDropClick() { StartGame(); }
    void StartGameFromQuestScreen();  // no checks and no kick
    void SetTapDelay();
    bool AcceptsStart() const { return IsMainMenu() && _tapDelay <= 0; }

    void LevelNext();
    void LevelRestart() { GoMainMenu(); }
    void GoMainMenu();

    // Whether a second chance is on offer after a failure.
    bool NeedRevive() const;
    void LevelRevive();  // normal levels and challenges
    void TowerJumpRevive();
    void EndlessRevive();

    int GemsReward() const;  // of the level just finished
    void SetBestResultForChallenge(float time, int jumps);
    void IncreaseLevel();
    void DecreaseLevel();
    void SetLevel();  // wins the level

    game::WorldType WorldType() const { return _worldType; }  // of the normal level
    const std::optional<ChallengeData>& CurrentChallengeData() const { return _currentChallengeData; }
    int GetCurrentTowerJumpLevelIndex() const;
    bool IsOutsideUnlocked() const;

    // The attempts at the normal level before the one being played or just finished.
    int TryCount() const { return std::max(0, _attempts - 1); }
    void ResetTries();
    int SessionGamesPlayed() const { return _sessionGamesPlayed; }
    void SetSessionGamesPlayed(int count);  // also counts one game in the saved record

    void EnableRateUsTimer();
    void RequestStoreReview();

    void PlayLoudspeaker();  // one random clip, then silence for a while
    // Plays the state from its start, and calls the action when it has run once.
    void InvokeAfterAnim(Ref<Animator> animator, std::string state, Action action);
    Ref<Canvas> MainCanvas() const { return mainCanvas; }
    const LevelColorData& LevelColors() const { return *levelColors; }

    bool RewardedReviveUsed = false;
    int RewardedReviveCount = 0;
    int TryAgainClickedCount = 0;

private:
    void OnCreate() override { Instance = this; }
    void OnFrame() override;

    void MainMenu_Enter();
    void GamePlay_Enter();
    void GamePlay_Exit();
    void GameFinish_Enter();

    void UnlocStartGameModes();
    void StartLevel();
    void SetChallenge(const ChallengeData& data, int challengeIndex);
    void BeginPreparation(GameMode mode);
    void ReportFirstStart(GameMode mode, std::string_view eventName);
    void SpawnBottle();
    void ShowPreparedLevel();
    void PlaceRevivedBottle(Vec3 position);
    void AlignCamera();
    void ResumePlay();
    Task InvokeAfterAnimRoutine(Ref<Animator> animator, std::string state, Action action);

    Ref<GamePlayControl> gamePlay;
    Ref<BottleControl> bottle;
    Ref<WorldControl> world;
    Ref<Canvas> mainCanvas;
    Asset<LevelColorData> levelColors;
    Asset<const TowerJumpData> towerJumpData;  // the level prepared last
    std::vector<std::string> loudspeakerSounds;

    RunContext* _run = nullptr;
    IGameDataService* _gameDataService = nullptr;
    Ref<CameraControl> _cameras;
    RunTasks* _tasks = nullptr;
    ChallengeResults* _challengeResults = nullptr;
    MilestoneRewards* _milestones = nullptr;
    StoreReviewPrompt* _storeReview = nullptr;
    platform::IAnalyticsSdk* _analytics = nullptr;
    platform::IDevice* _device = nullptr;
    IPlayUI* _ui = nullptr;

    StateMachine<State> _states;
    Event<StateChange> _stateChanged;
    game::WorldType _worldType = game::WorldType::House;
    std::optional<ChallengeData> _currentChallengeData;
    float _tapDelay = 0;  // seconds
    int _attempts = 0;
    int _sessionGamesPlayed = 0;
    bool _levelIsFresh = false;  // entering the main menu need not build it again
    bool _loudspeakersEnabled = true;
    bool _isInitialized = false;
};

}  // namespace game
