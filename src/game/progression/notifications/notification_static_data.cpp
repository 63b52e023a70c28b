/*
 * Ties the six text lists to their names in the asset and checks them on loading.
 * NotificationService relies on that check, since it uses the lists without testing them again.
 */
#include "game/progression/notifications/notification_static_data.h"

#include "engine/core/version.h"
#include "engine/scene/registry.h"

namespace game {

// Nothing reads this object; it is here for the registration its construction performs.
static const Registered<NotificationStaticData> registered;

void NotificationStaticData::Describe(Fields<NotificationStaticData>& fields) {
    // The strings are the names in the data, so renaming a member must leave them as they are.
    fields.Add("_dailyTaskNotifications", &NotificationStaticData::_dailyTaskNotifications)
        .Add("_taskRefreshNotifications", &NotificationStaticData::_taskRefreshNotifications)
        .Add("_healthRestoreNotifications", &NotificationStaticData::_healthRestoreNotifications)
        .Add("_unfinishedChallengeNotifications", &NotificationStaticData::_unfinishedChallengeNotifications)
        .Add("_leaderboardResetNotifications", &NotificationStaticData::_leaderboardResetNotifications)
        .Add("_leaderboard12hNotifications", &NotificationStaticData::_leaderboard12hNotifications);
}

void NotificationStaticData::Validate(const AssetNode& node) const {
    for (const auto& list :
         {_dailyTaskNotifications, _taskRefreshNotifications, _healthRestoreNotifications,
          _unfinishedChallengeNotifications, _leaderboardResetNotifications, _leaderboard12hNotifications}) {
        // Fail must not return here, because the next line dereferences the list.
        if (!list || list->datas.empty()) node.Fail("every kind of notification needs a text");
        if (!Version::Parse(list->addedVersion)) node.Fail(fmt::format("\"{}\" is no version", list->addedVersion));
    }
}

}  // namespace game
