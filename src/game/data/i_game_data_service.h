#pragma once

#include <vector>

#include "engine/core/event.h"
#include "game/data/prelude.h"

namespace game {

struct AnalyticsParamDto;
struct GameDataDto;
class IABTesting;
class IAchievementProgressService;
class IBottleProgressService;
class IChallengeService;
class IConsent;
class IEndlessMode;
class IGameModesService;
class IGameSettingsService;
class ILeaderboardService;
class INotificationProgressService;
class IPlayerProgressService;
class ITaskProgressService;
class ITowerJumpMode;

// The saved game and the sub-services that work on it; each of those has a header of its own (i_consent.h and so on).
// They live as long as the process. There is no record, and reading one throws, until start-up has synchronised.
class IGameDataService {
public:
    virtual ~IGameDataService() = default;

    Event<> OnSaveRequested;
    // An old record was loaded whose progress per world has to be rebuilt from its total.
    Event<> OnEqualizeProgressRequested;

    virtual IPlayerProgressService& PlayerProgressService() = 0;
    virtual IChallengeService& ChallengeService() = 0;
    virtual IBottleProgressService& BottleService() = 0;
    virtual ITaskProgressService& TaskProgressService() = 0;
    virtual IGameSettingsService& GameSettingsService() = 0;
    virtual IGameModesService& GameModesService() = 0;
    virtual ILeaderboardService& LeaderboardService() = 0;
    virtual IEndlessMode& EndlessMode() = 0;
    virtual ITowerJumpMode& TowerJumpMode() = 0;
    virtual IConsent& Consent() = 0;
    virtual IABTesting& ABTesting() = 0;
    virtual INotificationProgressService& NotificationService() = 0;
    virtual IAchievementProgressService& AchievementService() = 0;

    virtual bool HasData() const = 0;
    virtual GameDataDto& GetData() = 0;
    // Normalises the record and makes it the current one. Requests no save.
    virtual void SetData(GameDataDto record) = 0;

    virtual const std::vector<AnalyticsParamDto>& LastFinishPayload() = 0;
    virtual void SetLastFinishPayload(std::vector<AnalyticsParamDto> payload) = 0;  // requests no save
};

}  // namespace game
