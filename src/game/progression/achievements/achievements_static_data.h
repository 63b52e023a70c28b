#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/data/achievements_type.h"
#include "game/data/prelude.h"

namespace engine {
template <class T>
class Fields;
}

namespace game {

// The definition of one achievement.
struct AchievementsValue {
    static void Describe(Fields<AchievementsValue>& fields);

    // The key of its progress; blank for a definition that is not valid.
    const std::string& Id() const { return IsOnPlatform() ? gameServicesCode : achievementName; }
    bool IsOnPlatform() const;
    bool IsIncremental() const { return needsCount > 1; }
    int Target() const { return std::max(needsCount, 1); }

    AchievementsType achievementsType = AchievementsType::CompleteRuns;
    std::string achievementName;
    std::string achievementDescription;
    std::string gameServicesCode;  // without one the achievement stays local
    int needsCount = 0;            // steps
    int points = 0;
};

// The catalogue of achievements.
struct AchievementsStaticData {
    static void Describe(Fields<AchievementsStaticData>& fields);

    const std::vector<AchievementsValue>& AchievementsValues() const { return _achievementsValues; }

private:
    std::vector<AchievementsValue> _achievementsValues;
};

}  // namespace game
