#pragma once

#include <string>

#include "game/data/achievements_type.h"
#include "game/data/prelude.h"

namespace game {

struct AchievementsProgressData;

// The saved achievement progress, and the channel through which any part of the game reports a step. Nothing here
// requests a save.
class IAchievementProgressService {
public:
    virtual ~IAchievementProgressService() = default;

    // A report that nobody listens to is dropped.
    virtual void TrackStep(AchievementsType achievementsType, int count) = 0;
    virtual void CompleteByName(const std::string& achievementName) = 0;
    Event<AchievementsType, int> AchievementStep;
    Event<const std::string&> AchievementCompletedByName;

    virtual AchievementsProgressData& ProgressData() = 0;

    virtual bool HasEverAuthenticatedWithPlatform() const = 0;
    virtual void SetHasEverAuthenticatedWithPlatform(bool authenticated) = 0;
    virtual std::string LastPlatformUserId() const = 0;  // empty before the first sign-in
    virtual void SetLastPlatformUserId(const std::string& userId) = 0;
    // Counts the first two scene starts.
    virtual int FirstAchievementLogin() const = 0;
    virtual void SetFirstAchievementLogin(int count) = 0;
};

}  // namespace game
