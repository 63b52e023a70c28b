/*
 * Ties the fields of an achievement definition to their names in the asset, and tells by the code
 * whether the game services know the achievement.
 */
#include "game/progression/achievements/achievements_static_data.h"

#include "engine/scene/registry.h"
#include "game/data/text.h"

namespace game {

// Defined for what its construction does; nothing below refers to it.
static const Registered<AchievementsStaticData> registered;

void AchievementsValue::Describe(Fields<AchievementsValue>& fields) {
    fields.Add("achievementsType", &AchievementsValue::achievementsType)
        .Add("achievementName", &AchievementsValue::achievementName)
        .Add("achievementDescription", &AchievementsValue::achievementDescription)
        .Add("gameServicesCode", &AchievementsValue::gameServicesCode)
        .Add("needsCount", &AchievementsValue::needsCount)
        .Add("points", &AchievementsValue::points);
}

bool AchievementsValue::IsOnPlatform() const {
    // With a blank code Id() falls back on achievementName, and SyncAchievementProgress sends
    // nothing.
    return !IsBlank(gameServicesCode);
}

void AchievementsStaticData::Describe(Fields<AchievementsStaticData>& fields) {
    fields.Add("_achievementsValues", &AchievementsStaticData::_achievementsValues);
}

}  // namespace game
