#include "game/ui/results/result_panel.h"

#include "game/data/i_achievement_progress_service.h"
#include "game/data/i_app_analytics.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_modes_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/save/save_load_coordinator.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/modes/game_mode_item.h"
#include "game/ui/modes/game_mode_unlocked_ui.h"

namespace game {

void ResultPanel::CountTask(ETaskType task, int amount) {
    GameData().TaskProgressService().UpdateDailyTaskProgression(task, amount);
}

void ResultPanel::TrackStep(AchievementsType achievement) {
    GameData().AchievementService().TrackStep(achievement, 1);
}

void ResultPanel::Save() {
    _services->saveCoordinator.RequestSaveIgnoringInterval();
}

void ResultPanel::ReportLevelFailed() {
    if (IAppAnalytics::Instance) IAppAnalytics::Instance->LevelFailed();
}

bool ResultPanel::TryAnnounceTowerJump() {
    constexpr GameMode mode = GameMode::TowerJump;
    IGameModesService& modes = GameData().GameModesService();
    const auto distance = static_cast<float>(TowerJumpUnlockDistance(Preferences()));
    const bool isEarned = modes.IsModeUnlocked(mode) || GameData().EndlessMode().EndlessModeRecord() >= distance;
    if (!isEarned || modes.IsModeUnlockShown(mode) || modes.IsModePlayed(mode)) return false;
    modes.SetModeUnlockShown(mode);
    if (auto* screen = dynamic_cast<GameModeUnlockedUI*>(UIManager::ShowScreen(EScreenType::GameModeUnlockedUI)))
        screen->Setup(false);
    return true;
}

void ResultPanel::ContinueEndlessAfterUnlock(bool won) {
    Manager().PrepareSceneForEndless();
    if (won)
        Manager().LevelNext();
    else
        Manager().LevelRestart();
    Manager().RequestStoreReview();
}

}  // namespace game
