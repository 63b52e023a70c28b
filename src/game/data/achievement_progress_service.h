/*
 * Joins two separate jobs: reported steps go out as events, while the progress and the platform
 * login details are read and written directly in the saved record. No method here asks for a save.
 */
#pragma once

#include "game/data/game_data_dto.h"
#include "game/data/i_achievement_progress_service.h"
#include "game/data/sub_service.h"

namespace game {

// Keeps the achievement progress in the saved record and passes reported steps on.
class AchievementProgressService final : public IAchievementProgressService, private SubService {
public:
    explicit AchievementProgressService(IGameDataProvider& dataProvider) : SubService(dataProvider) {}

    // Only raises the event; the record stays as it is unless a listener changes it. The count may
    // be kCompleteAllSteps, so listeners must not add it without an overflow check.
    void TrackStep(AchievementsType type, int count) override { AchievementStep.Raise(type, count); }
    void CompleteByName(const std::string& name) override { AchievementCompletedByName.Raise(name); }

    AchievementsProgressData& ProgressData() override { return Data().AchievementsProgressData; }

    bool HasEverAuthenticatedWithPlatform() const override { return Data().HasEverAuthenticatedWithPlatform; }
    void SetHasEverAuthenticatedWithPlatform(bool has) override { Data().HasEverAuthenticatedWithPlatform = has; }
    // Returned by value, because value_or builds a new string when no id is stored.
    std::string LastPlatformUserId() const override { return Data().LastPlatformUserId.value_or(""); }
    void SetLastPlatformUserId(const std::string& userId) override { Data().LastPlatformUserId = userId; }
    int FirstAchievementLogin() const override { return Data().firstAchievmentLogin; }
    void SetFirstAchievementLogin(int count) override { Data().firstAchievmentLogin = count; }
};

}  // namespace game
