#include "game/ui/results/normal_result_panel.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/i_ab_testing.h"
#include "game/data/i_analytics_controller.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_modes_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/play/flow/game_manager.h"
#include "game/play/world/world_control.h"
#include "game/ui/framework/interstitial_ads.h"
#include "game/ui/framework/rewarded_ads.h"
#include "game/ui/leaderboard/leaderboard_ui.h"
#include "game/ui/results/loss_report.h"
#include "platform/analytics_sdk.h"
#include "platform/preferences.h"

namespace game {
namespace {

const Registered<NormalResultPanel> registered;

constexpr int kFailsBeforeSkip = 3;

std::string LevelsUntilText(int levels) {
    if (levels <= 0) return "NEXT <color=white>LVL IS</color>";
    return fmt::format("{}{}", levels,
                       levels == 1 ? " <color=white>LVL UNTIL</color>" : " <color=white>LVLS UNTIL</color>");
}

}  // namespace

int GetSkipLevel(const platform::IPreferences& preferences) {
    return preferences.GetInt("skip_level_after_fail", kFailsBeforeSkip);
}

void NormalResultPanel::Describe(Fields<NormalResultPanel>& fields) {
    fields.Add("newLocationObj", &NormalResultPanel::newLocationObj)
        .Add("untilNewLocationText", &NormalResultPanel::untilNewLocationText)
        .Add("newLocationText", &NormalResultPanel::newLocationText)
        .Add("progressImage", &NormalResultPanel::progressImage)
        .Add("skipBtns", &NormalResultPanel::skipBtns)
        .Add("skipBtn", &NormalResultPanel::skipBtn)
        .Add("replayBtn", &NormalResultPanel::replayBtn);
}

void NormalResultPanel::Construct(const ResultServices& services, RunDisplay& display,
                                  platform::IAnalyticsSdk& analytics) {
    ResultPanel::Construct(services);
    _display = &display;
    _analytics = &analytics;
}

void NormalResultPanel::OnCreate() {
    skipBtn->OnClick.Subscribe(this, &NormalResultPanel::OnSkipBtnClicked);
    replayBtn->OnClick.Subscribe(this, &NormalResultPanel::OnReplayBtnClicked);
}

RunResult NormalResultPanel::Settle(bool won) {
    const RunResult result = won ? HandleNormalWin() : HandleNormalLose();
    newLocationObj->SetActive(won);
    skipBtns->SetActive(result.isSkipScreen);
    _awaitsChoice = result.isSkipScreen;
    Save();
    return result;
}

RunResult NormalResultPanel::HandleNormalWin() {
    Run().ResetFailCount();
    EndTries(true);
    ShowNextLocation();
    LeaderboardUI::Instance->Update2And3Position();
    return {.header = "LEVEL COMPLETED!", .tone = EResultTone::Won, .gems = Manager().GemsReward()};
}

RunResult NormalResultPanel::HandleNormalLose() {
    Run().IncreaseFailCount();
    GameData().TaskProgressService().DropFirstTryFlag();
    LeaderboardUI::Instance->Update8And10Position();
    ReportLevelFailed();
    const int percent = PercentReached(*_display);
    progressImage->SetFillAmount(static_cast<float>(percent) / 100);
    return {.header = fmt::format("{}% COMPLETED", percent),
            .isSkipScreen = Run().GetFailCount() >= GetSkipLevel(Preferences()) && !Run().TutorialLevel};
}

void NormalResultPanel::ShowNextLocation() {
    const WorldControl& world = *WorldControl::Instance;
    const int levels = world.LevelsUntilNextWorld(GameData().PlayerProgressService().TotalProgress());
    untilNewLocationText->SetText(LevelsUntilText(levels));
    newLocationText->SetText(world.GetNextWorldLabelText() + " <color=white>LOCATION</color>");
}

void NormalResultPanel::EndTries(bool finished) {
    if (IAnalyticsController::Instance) IAnalyticsController::Instance->LevelTry(finished);
    Manager().ResetTries();
}

void NormalResultPanel::ContinueAfterUnlock(bool won) {
    Manager().PrepareSceneForNormal();
    WorldControl& world = *WorldControl::Instance;
    world.SwitchWorld(world.GetWorldTypeByLevelIndex(GameData().PlayerProgressService().TotalProgress()));
    if (!won) return Manager().LevelRestart();
    Manager().LevelNext();
    Manager().RequestStoreReview();
}

bool NormalResultPanel::TakeChoice() {
    return !IsRewardedPlaying() && std::exchange(_awaitsChoice, false);
}

void NormalResultPanel::OnSkipBtnClicked() {
    if (!TakeChoice()) return;
    SkipLevel();
    LogLevelAndTowerJump();
    if (!TryAnnounceTowerJump()) LeaveThroughInterstitial();
}

void NormalResultPanel::SkipLevel() {
    const WorldControl& world = *WorldControl::Instance;
    Run().ResetFailCount();
    CountTask(world.GetCompleteLocationTaskID(Manager().WorldType()));
    CountTask(ETaskType::completeLevels);
    _analytics->LogEvent("skip_used", {{"ab_group", GameData().ABTesting().CombinedAB()},
                                       {"level_number", world.CurrentWorldProgressLevel()}});
    EndTries(false);
    Manager().IncreaseLevel();
    LeaderboardUI::Instance->Update5And10Position();
}

void NormalResultPanel::LogLevelAndTowerJump() const {
    const IGameModesService& modes = GameData().GameModesService();
    const auto word = [](bool value) { return value ? "True" : "False"; };
    Log::Info("Current level: {}{}{}{}{}", GameData().PlayerProgressService().TotalProgress() + int64_t{1},
              Preferences().GetInt("tower_jump_unlock"), EnumName(Run().CurrentGameMode()),
              word(modes.IsModeUnlockShown(GameMode::TowerJump)), word(modes.IsModePlayed(GameMode::TowerJump)));
}

void NormalResultPanel::OnReplayBtnClicked() {
    if (!TakeChoice()) return;
    ++Manager().TryAgainClickedCount;
    LeaveThroughInterstitial();
}

// Given no action, the ads controller starts the level of the player's progress itself.
void NormalResultPanel::LeaveThroughInterstitial() {
    if (IAdsController::Instance)
        IAdsController::Instance->ShowInterstitialIfAvailable(GetInterstitialPlacement(false), {});
    else
        ContinueAfterUnlock(false);
}

}  // namespace game
