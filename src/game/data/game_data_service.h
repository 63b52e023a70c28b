/*
 * Ties the saved record to the services that read and change it. The class is both the front that
 * the game asks for a sub-service and the provider from which the sub-services get the record, so
 * both sides see the same data. SetData has to come first, as Data() throws while there is no
 * record. A save request only raises an event; storing the record is up to its listeners.
 */
#pragma once

#include <optional>

#include "game/data/ab_testing.h"
#include "game/data/achievement_progress_service.h"
#include "game/data/bottle_progress_service.h"
#include "game/data/challenge_service.h"
#include "game/data/consent.h"
#include "game/data/endless_mode.h"
#include "game/data/game_modes_service.h"
#include "game/data/game_settings_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/leaderboard_service.h"
#include "game/data/notification_progress_service.h"
#include "game/data/player_progress_service.h"
#include "game/data/task_progress_service.h"
#include "game/data/tower_jump_mode.h"

namespace game {

// Owns the current record and the sub-services, and turns their save requests into one event.
class GameDataService final : public IGameDataService, public IGameDataProvider {
public:
    GameDataService(platform::IPreferences& preferences, platform::IAnalyticsSdk& analytics);

    IPlayerProgressService& PlayerProgressService() override { return _playerProgress; }
    IChallengeService& ChallengeService() override { return _challenges; }
    IBottleProgressService& BottleService() override { return _bottles; }
    ITaskProgressService& TaskProgressService() override { return _tasks; }
    IGameSettingsService& GameSettingsService() override { return _settings; }
    IGameModesService& GameModesService() override { return _modes; }
    ILeaderboardService& LeaderboardService() override { return _leaderboard; }
    IEndlessMode& EndlessMode() override { return _endless; }
    ITowerJumpMode& TowerJumpMode() override { return _towerJump; }
    IConsent& Consent() override { return _consent; }
    IABTesting& ABTesting() override { return _abTesting; }
    INotificationProgressService& NotificationService() override { return _notifications; }
    IAchievementProgressService& AchievementService() override { return _achievements; }

    GameDataDto& Data() override;
    // Ask this first where the record may not be loaded yet, because Data() throws then.
    bool HasData() const override { return _data.has_value(); }
    // The same record, under the name that the other interface uses.
    GameDataDto& GetData() override { return Data(); }
    void SetData(GameDataDto record) override;

    const std::vector<AnalyticsParamDto>& LastFinishPayload() override { return Data().LastFinishPayload; }
    void SetLastFinishPayload(std::vector<AnalyticsParamDto> payload) override {
        Data().LastFinishPayload = std::move(payload);
    }

    // Carries no detail of what changed, so requests from different sub-services look the same to
    // a listener.
    void RequestSave() { OnSaveRequested.RaiseGuarded(); }

private:
    SaveAction MakeSaveAction();
    void ProcessData(GameDataDto& record);

    platform::IPreferences& _preferences;
    // Empty until the first SetData.
    std::optional<GameDataDto> _data;

    // Members are built in this order. _playerProgress is given _tasks and _achievements, so those
    // two must stay above it.
    AchievementProgressService _achievements;
    // The game:: is needed where an accessor above has the same name as the type, since inside the
    // class that name means the function.
    game::TaskProgressService _tasks;
    game::PlayerProgressService _playerProgress;
    game::ChallengeService _challenges;
    BottleProgressService _bottles;
    game::GameSettingsService _settings;
    game::GameModesService _modes;
    game::LeaderboardService _leaderboard;
    game::EndlessMode _endless;
    game::TowerJumpMode _towerJump;
    game::Consent _consent;
    game::ABTesting _abTesting;
    NotificationProgressService _notifications;
};

}  // namespace game
