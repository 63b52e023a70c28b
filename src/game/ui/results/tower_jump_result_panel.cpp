#include "game/ui/results/tower_jump_result_panel.h"

#include "engine/audio/audio.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_tower_jump_mode.h"
#include "game/ui/framework/rewarded_ads.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/hud/tower_jump_stars.h"
#include "game/ui/modes/game_modes_screen.h"

namespace game {
namespace {

const Registered<TowerJumpResultPanel> registered;

constexpr int kAllStars = 3;

}  // namespace

void TowerJumpResultPanel::Describe(Fields<TowerJumpResultPanel>& fields) {
    fields.Add("towerJumpStars", &TowerJumpResultPanel::towerJumpStars)
        .Add("getStarBtn", &TowerJumpResultPanel::getStarBtn);
}

void TowerJumpResultPanel::OnCreate() {
    getStarBtn->OnClick.Subscribe(this, &TowerJumpResultPanel::OnGetStarBtnClicked);
}

RunResult TowerJumpResultPanel::Settle(bool won) {
    _stars = Run().TowerJumpStars;
    towerJumpStars->Object().SetActive(won);
    getStarBtn->Object().SetActive(won && _stars < kAllStars && IsLevelOverRewardAvailable());
    return won ? HandleTowerJumpWin() : HandleTowerJumpLose();
}

RunResult TowerJumpResultPanel::HandleTowerJumpWin() {
    towerJumpStars->UpdateStars();
    GameData().TowerJumpMode().SetTowerJumpResult(Run().TowerJumpLevelIndex, _stars);
    CountTask(ETaskType::completeTowerJumpLevels);
    TrackStep(AchievementsType::CompleteTowerJumpLevel);
    return {.header = "LEVEL COMPLETED!",
            .tone = EResultTone::Won,
            .gems = Manager().GemsReward(),
            .allowsGemsOffer = !getStarBtn->Object().IsActiveSelf()};
}

RunResult TowerJumpResultPanel::HandleTowerJumpLose() {
    ReportLevelFailed();
    return {.header = "LEVEL FAILED", .allowsGemsOffer = false};
}

void TowerJumpResultPanel::OnGetStarBtnClicked() {
    getStarBtn->Object().SetActive(false);
    ShowRewarded(WhileAlive([this] { GrantStar(); }), "get_star", "get_tower_jump_star");
}

// The stars of the run itself are counted when the player leaves.
void TowerJumpResultPanel::GrantStar() {
    const int stars = _stars + 1;
    towerJumpStars->AddOneStar();
    Audio::Play("star_collect");
    GameData().TowerJumpMode().SetTowerJumpResult(Run().TowerJumpLevelIndex, stars);
    if (stars >= kAllStars) CountTask(ETaskType::completeTowerJumpLevelsMaxStars);
    CountTask(ETaskType::collectTowerJumpStars);
}

void TowerJumpResultPanel::ContinueAfterUnlock(bool won) {
    if (won && _stars >= kAllStars) CountTask(ETaskType::completeTowerJumpLevelsMaxStars);
    if (won) CountTask(ETaskType::collectTowerJumpStars, _stars);
    UIManager::Instance->HideHUD();
    GameModesScreen::ShowTowerJumpLevels();
}

}  // namespace game
