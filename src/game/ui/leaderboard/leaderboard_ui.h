#pragma once

#include <memory>

#include "engine/scene/assets.h"
#include "game/ui/framework/android_back_coordinator.h"
#include "game/ui/leaderboard/leaderboard_simulation.h"
#include "game/ui/leaderboard/weekly_cycle.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class BottleView;
class LeaderboardPlayer;
class LeaderboardReward;

// "Reward & reset - 3d 5 h", and in the last day "Reward & reset - 4h 7m 9s".
std::string FormatResetTimer(TimeSpan left);

// The weekly leaderboard. It is a panel over the screens, not one of them: only its root is hidden, so that the week
// can end at any moment.
class LeaderboardUI : public Component, public IAndroidBackHandler {
public:
    static inline Ref<LeaderboardUI> Instance;

    static void Describe(Fields<LeaderboardUI>& fields);
    void Construct(IGameDataService& gameData, NotificationService& notifications);
    // Once the saved game is there. Until then the board can only be hidden.
    void Init();

    void Toggle(bool show);
    void Show() { Toggle(true); }
    void Hide() { Toggle(false); }
    bool IsActive() const { return root && root->IsActiveSelf(); }

    // What the game's events do to the board; see LeaderboardSimulation.
    void SortPlayers() { _simulation->SortPlayers(); }
    void Update2And3Position() { _simulation->Update2And3Position(); }
    void Update8And10Position() { _simulation->Update8And10Position(); }
    void Update5And10Position() { _simulation->Update5And10Position(); }
    void Update5And9Position() { _simulation->Update5And9Position(); }
    // Schedules the next morning's reminder for a player who has a record and a place.
    void RemindOfStanding() { _cycle->RemindOfStanding(); }

    void RefreshPlayerPostition() { _cycle->RefreshPlayerPostition(); }
    void DebugResetLeaderboards() { _simulation->ResetLeaderboard(); }
    void DebugPrepareEndlessReward() { _cycle->PrepareEndlessReward(); }

    bool IsAndroidBackHandlerActive() const override { return IsActive(); }
    int AndroidBackPriority() const override { return BackPriority::kMetaScreen; }
    bool HandleAndroidBack() override;

private:
    void OnCreate() override;
    void OnFrame() override;
    void ReadDeveloperKeys();
    void CalculateWeeklyTime();
    void ShowRows();
    void RefreshPlayerData();
    void RefreshFirstPlaceRewardPreview();
    void ShowReward(const WeeklyReward& reward);
    void CarryRunIntoNewWeek();
    void OnTapToContinueClick();

    Ref<SceneObject> root;
    Ref<SceneObject> rewardUI;
    Ref<BottleView> bottleObj;
    Ref<Button> backBtn;
    Ref<Button> tapToContinueBtn;
    Ref<Text> playerNameText;
    Ref<Text> playerNumberText;
    Ref<Text> playerPersonalBestDistance;
    Ref<Text> currentPlayerDistanceText;
    Ref<Text> resetTimerText;
    std::array<Ref<LeaderboardPlayer>, LeaderboardSimulation::kPlaces> players;
    Ref<LeaderboardReward> leaderboardReward;
    Asset<BottlesSettings> bottlesSettings;
    std::vector<std::string> playerNicknames;
    bool FinishedEndless = false;        // the first week after a reward starts with a run of...
    float TmpPlayerDistanceSession = 0;  // ...so many metres

    IGameDataService* _gameDataService = nullptr;
    std::unique_ptr<LeaderboardSimulation> _simulation;
    std::unique_ptr<WeeklyCycle> _cycle;
    bool _isInitialized = false;
    bool firstLeaderboardOpen = true;
};

}  // namespace game
