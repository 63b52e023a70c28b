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
namespace {

// Whether the mode is earned and still news.
bool TryUnlockAndNotifyBy(const IGameModesService& modes, GameMode mode, bool condition) {
    return (modes.IsModeUnlocked(mode) || condition) && !modes.IsModeUnlockShown(mode) && !modes.IsModePlayed(mode);
}

void ShowGameModeUnlockedScreen(bool endless) {
    if (auto* screen = dynamic_cast<GameModeUnlockedUI*>(UIManager::ShowScreen(EScreenType::GameModeUnlockedUI)))
        screen->Setup(endless);
}

}  // namespace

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
    const auto distance = static_cast<float>(TowerJumpUnlockDistance(Preferences()));
    const bool isReached = GameData().EndlessMode().EndlessModeRecord() >= distance;
    if (!TryUnlockAndNotifyBy(GameData().GameModesService(), GameMode::TowerJump, isReached)) return false;
    GameData().GameModesService().SetModeUnlockShown(GameMode::TowerJump);
    ShowGameModeUnlockedScreen(false);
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
