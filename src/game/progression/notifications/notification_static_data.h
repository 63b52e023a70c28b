/*
 * Holds one text list for each kind of notification and hands them out by reference. The getters
 * share one signature, so that NotificationService can take a pointer to any of them and treat all
 * kinds alike.
 */
#pragma once

#include "engine/scene/assets.h"
#include "game/data/designer_data.h"

namespace game {

// The texts of the six kinds of notification. Every list has an entry and a readable version.
struct NotificationStaticData {
    static void Describe(Fields<NotificationStaticData>& fields);
    void Validate(const AssetNode& node) const;

    // The getters dereference without a test and so depend on Validate having passed. A new kind
    // needs its field, its getter, an entry in Describe and a place in the list that Validate goes
    // through.
    const NotificationListData& DailyTaskNotifications() const { return *_dailyTaskNotifications; }
    const NotificationListData& TaskRefreshNotifications() const { return *_taskRefreshNotifications; }
    const NotificationListData& HealthRestoreNotifications() const { return *_healthRestoreNotifications; }
    const NotificationListData& UnfinishedChallengeNotifications() const { return *_unfinishedChallengeNotifications; }
    const NotificationListData& LeaderboardResetNotifications() const { return *_leaderboardResetNotifications; }
    const NotificationListData& Leaderboard12hNotifications() const { return *_leaderboard12hNotifications; }

private:
    Asset<NotificationListData> _dailyTaskNotifications;
    Asset<NotificationListData> _taskRefreshNotifications;
    Asset<NotificationListData> _healthRestoreNotifications;
    Asset<NotificationListData> _unfinishedChallengeNotifications;
    Asset<NotificationListData> _leaderboardResetNotifications;
    Asset<NotificationListData> _leaderboard12hNotifications;
};

}  // namespace game
