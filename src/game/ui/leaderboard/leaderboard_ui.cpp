/*
 * Shows the board, the reward panel and the bottle preview, and passes the game's events on to the
 * simulation. Rows flow back through an event: a ranking raises OnRowsChanged, and ShowRows
 * redraws from there, so the caller need not. The weekly cycle does the same with a paid reward,
 * which ShowReward presents. Construct must run before OnCreate, which subscribes to both, and
 * Init before the frame work starts.
 */
#include "game/ui/leaderboard/leaderboard_ui.h"

#include "engine/core/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/data/bottles_settings.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_leaderboard_service.h"
#include "game/ui/framework/bottle_view.h"
#include "game/ui/framework/display_format.h"
#include "game/ui/framework/layout_adjusters.h"
#include "game/ui/leaderboard/leaderboard_player.h"
#include "game/ui/leaderboard/leaderboard_reward.h"

namespace game {

static const Registered<LeaderboardUI> registered;

namespace {

// Tilted, with its middle on the holder.
void ApplyFirstPlaceRewardPreviewTransform(SceneObject& model) {
    model.SetLocalPosition({-21.200043f, -35.6f, 0});
    model.SetLocalEuler({0, 0, -30});
    model.SetLocalScale(Vec3(100));
}

}  // namespace

std::string FormatResetTimer(TimeSpan left) {
    const int64_t seconds = left / std::chrono::seconds(1);
    const int64_t hours = seconds / 3600;
    // 53 hours read as 2d 5 h, and exactly 24 hours still as 1d 0 h.
    if (hours >= 24) return fmt::format("Reward & reset - {}d {} h", hours / 24, hours % 24);
    // 14829 seconds give 4h; the 247 whole minutes leave 7m, and 9s remain.
    return fmt::format("Reward & reset - {}h {}m {}s", hours, seconds / 60 % 60, seconds % 60);
}

void LeaderboardUI::Describe(Fields<LeaderboardUI>& fields) {
    fields.Add("root", &LeaderboardUI::root)
        .Add("rewardUI", &LeaderboardUI::rewardUI)
        .Add("bottleObj", &LeaderboardUI::bottleObj)
        .Add("backBtn", &LeaderboardUI::backBtn)
        .Add("tapToContinueBtn", &LeaderboardUI::tapToContinueBtn)
        .Add("playerNameText", &LeaderboardUI::playerNameText)
        .Add("playerNumberText", &LeaderboardUI::playerNumberText)
        .Add("playerPersonalBestDistance", &LeaderboardUI::playerPersonalBestDistance)
        .Add("currentPlayerDistanceText", &LeaderboardUI::currentPlayerDistanceText)
        .Add("resetTimerText", &LeaderboardUI::resetTimerText)
        .Add("players", &LeaderboardUI::players)
        .Add("leaderboardReward", &LeaderboardUI::leaderboardReward)
        .Add("bottlesSettings", &LeaderboardUI::bottlesSettings)
        .Add("playerNicknames", &LeaderboardUI::playerNicknames)
        .Add("FinishedEndless", &LeaderboardUI::FinishedEndless)
        .Add("TmpPlayerDistanceSession", &LeaderboardUI::TmpPlayerDistanceSession);
}

void LeaderboardUI::Construct(IGameDataService& gameData, NotificationService& notifications) {
    _gameDataService = &gameData;
    // The nicknames and the bottle settings are read here, so the described fields must be filled
    // by now. The cycle is given the simulation and thus comes second.
    _simulation = std::make_unique<LeaderboardSimulation>(gameData, playerNicknames);
    _cycle = std::make_unique<WeeklyCycle>(gameData, notifications, *bottlesSettings, *_simulation);
}

void LeaderboardUI::OnCreate() {
    Instance = this;
    AndroidBackCoordinator::RegisterAndroidBackHandler(this);
    backBtn->OnClick.Subscribe(this, &LeaderboardUI::Hide);
    tapToContinueBtn->OnClick.Subscribe(this, &LeaderboardUI::OnTapToContinueClick);
    _simulation->OnRowsChanged.Subscribe(this, &LeaderboardUI::ShowRows);
    _cycle->OnRewardPaid.Subscribe(this, &LeaderboardUI::ShowReward);
    LowerOnTallScreen(backBtn->Transform());
}

void LeaderboardUI::Init() {
    // The flag outlives a scene, but the panel whose dismissal would clear it does not.
    _gameDataService->LeaderboardService().SetIsRewardReady(false);
    SortPlayers();
    _cycle->Init();
    _isInitialized = true;
}

void LeaderboardUI::OnFrame() {
    // The week's time is not asked for before Init has finished, nor do the developer keys work.
    if (!_isInitialized) return;
    CalculateWeeklyTime();
    ReadDeveloperKeys();
}

void LeaderboardUI::CalculateWeeklyTime() {
    // Asked for even while the board is hidden; only the text waits until it shows.
    const TimeSpan left = _cycle->GetWeeklyCoolDownTime();
    if (IsActive()) resetTimerText->SetText(FormatResetTimer(left));
}

void LeaderboardUI::ReadDeveloperKeys() {
    if (Input::WasDeveloperKeyPressed("r")) DebugPrepareEndlessReward();
    if (Input::WasDeveloperKeyPressed("1")) _simulation->Update3RandomPositions();
    if (Input::WasDeveloperKeyPressed("2")) Update2And3Position();
    if (Input::WasDeveloperKeyPressed("3")) Update8And10Position();
    if (Input::WasDeveloperKeyPressed("4")) Update5And10Position();
    if (Input::WasDeveloperKeyPressed("5")) Update5And9Position();
}

void LeaderboardUI::Toggle(bool show) {
    root->SetActive(show);
    if (!show) return;
    CalculateWeeklyTime();
    // True for the first opening only, then false for the life of this component; it is not saved.
    if (std::exchange(firstLeaderboardOpen, false)) _simulation->Update3RandomPositions();
    RefreshPlayerData();
    RefreshFirstPlaceRewardPreview();
    SortPlayers();
    // The reminder depends on the player's place, so it follows the ranking.
    RemindOfStanding();
    RefreshPlayerPostition();
}

void LeaderboardUI::ShowRows() {
    for (int i = 0; i < std::ssize(players); ++i) players[i]->SetParameters(_simulation->Rows()[i], i + 1);
    const std::optional<int> place = _simulation->PlayerPlace();
    // A listed player reads as "4.", an unlisted one as "11" without the dot.
    playerNumberText->SetText(place ? fmt::format("{}.", *place)
                                    : std::to_string(LeaderboardSimulation::kUnlistedPlace));
}

void LeaderboardUI::RefreshPlayerData() {
    const IEndlessMode& endless = _gameDataService->EndlessMode();
    playerNameText->SetText(_gameDataService->LeaderboardService().PlayerNickname());
    playerPersonalBestDistance->SetText(FormatDistance(endless.EndlessModeRecordEver()));
    currentPlayerDistanceText->SetText(FormatDistance(endless.EndlessModeRecord()));
}

void LeaderboardUI::RefreshFirstPlaceRewardPreview() {
    if (!bottleObj) return;
    // No prize gives no model, and the view is then already hidden.
    if (SceneObject* model = ShowPrizeBottle(*bottleObj, _cycle->GetFirstPlaceBottleReward()))
        ApplyFirstPlaceRewardPreviewTransform(*model);
}

void LeaderboardUI::ShowReward(const WeeklyReward& reward) {
    rewardUI->SetActive(true);
    // The preview makes way for the reward panel and returns in OnTapToContinueClick.
    if (bottleObj) ShowPrizeBottle(*bottleObj, nullptr);
    leaderboardReward->SetRewardParameters(reward, _gameDataService->LeaderboardService().PlayerNickname());
    RefreshPlayerData();
    // The exchange clears the flag, so one run is carried over once.
    if (std::exchange(FinishedEndless, false)) CarryRunIntoNewWeek();
}

void LeaderboardUI::CarryRunIntoNewWeek() {
    // The result is dropped; the call is here to offer the run as the new week's record before the
    // ranking reads it.
    _gameDataService->EndlessMode().IsNewEndlessRecord(TmpPlayerDistanceSession);
    // Written here because ShowReward refreshed the texts before the run was carried over.
    currentPlayerDistanceText->SetText(FormatDistance(TmpPlayerDistanceSession));
    SortPlayers();
    RemindOfStanding();
}

void LeaderboardUI::OnTapToContinueClick() {
    rewardUI->SetActive(false);
    RefreshFirstPlaceRewardPreview();
    _gameDataService->LeaderboardService().SetIsRewardReady(false);
}

bool LeaderboardUI::HandleAndroidBack() {
    // Back closes the reward panel first and leaves the board open; the next press hides the
    // board. Both cases report true.
    if (rewardUI->IsActiveSelf())
        OnTapToContinueClick();
    else
        Hide();
    return true;
}

}  // namespace game
