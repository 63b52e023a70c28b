/*
 * Wires the sub-services to one record and prepares an incoming record before it becomes the
 * current one. SetData runs ProcessData on its own copy and stores it only afterwards; the
 * sub-services then reach it through Data(). Their save requests come back through the action from
 * MakeSaveAction.
 */
#include "game/data/game_data_service.h"

#include <stdexcept>

#include "engine/core/application.h"
#include "game/data/record_normalization.h"

namespace game {

GameDataService::GameDataService(platform::IPreferences& preferences, platform::IAnalyticsSdk& analytics)
    : _preferences(preferences),
      _achievements(*this),
      _tasks(*this, MakeSaveAction(), analytics),
      _playerProgress(*this, MakeSaveAction(), _tasks, _achievements),
      _challenges(*this, MakeSaveAction()),
      _bottles(*this, MakeSaveAction()),
      _settings(*this, MakeSaveAction(), preferences),
      _modes(*this, MakeSaveAction()),
      _leaderboard(*this, MakeSaveAction()),
      _endless(*this, MakeSaveAction()),
      _towerJump(*this, MakeSaveAction()),
      _consent(preferences),
      _abTesting(*this),
      _notifications(preferences) {}

GameDataDto& GameDataService::Data() {
    if (!_data) throw std::logic_error("the saved game was used before it was loaded");
    return *_data;
}

void GameDataService::SetData(GameDataDto record) {
    // If this throws, the previous record stays in place.
    ProcessData(record);
    _data = std::move(record);
}

// The lambda holds this, so the service must stay at one address while a sub-service can call it.
SaveAction GameDataService::MakeSaveAction() {
    return [this] { RequestSave(); };
}

void GameDataService::ProcessData(GameDataDto& record) {
    // The upgrade is worked out before the version is stamped below, since the stamp overwrites
    // the version that is compared here.
    const auto upgrade = VersionUpgrade::Between(record.SaveVersion.value_or(""), Application::VersionText());
    if (upgrade.equalizeProgress) {
        Log::Warning("Needs patching! 1.8.0");
        OnEqualizeProgressRequested.Raise();
    }
    if (upgrade.migrateTasks) game::TaskProgressService::MigrateDailyWeekly(record);
    record.SaveVersion = Application::VersionText();
    Normalize(record, _preferences.GetString(ILeaderboardService::LegacyNicknamePrefsKey));
}

}  // namespace game
