#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/data/prelude.h"

namespace game {

// A notification that was handed to the platform since the game started.
struct ScheduledNotification {
    std::string title;
    DateTime dateTime;  // when it fires, local
    int identifier = 0;
    std::string addedVersion;  // of the text list it was drawn from

    static void Members(auto& record, auto&& member) {
        member("dateTime", record.dateTime);
        member("identifier", record.identifier);
        member("addedVersion", record.addedVersion);
        member("title", record.title);
    }
};

// What this device remembers about its local notifications. It is no part of the saved game, and every change is
// written to the preferences at once. The ids are the platform's; 0 is none.
class INotificationProgressService {
public:
    virtual ~INotificationProgressService() = default;

    virtual bool NotificationPermissionAsked() const = 0;
    virtual void SetNotificationPermissionAsked(bool asked) = 0;
    virtual bool SkipHealthRestoreNotification() const = 0;
    virtual void SetSkipHealthRestoreNotification(bool skip) = 0;

    virtual const std::vector<ScheduledNotification>& ScheduledNotificationList() const = 0;
    virtual void AddScheduledNotification(ScheduledNotification notification) = 0;
    // Null when none matches. The pointer holds until the list changes.
    virtual const ScheduledNotification* FindScheduledNotification(
        const std::function<bool(const ScheduledNotification&)>& match) const = 0;
    // Removes that very entry of the list, never one that only equals it.
    virtual void RemoveScheduledNotification(const ScheduledNotification& notification) = 0;
    virtual void ClearSheduledNotifications() = 0;

    virtual const std::vector<int>& DailyTaskNotifications() const = 0;
    virtual void AddDailyTaskNotification(int id) = 0;
    virtual void ClearDailyTaskNotifications() = 0;
    virtual const std::vector<int>& ChallengeNotifications() const = 0;
    virtual void AddChallengeNotification(int id) = 0;
    virtual void ClearChallengeNotifications() = 0;

    virtual int HealthRestoreNotificationId() const = 0;
    virtual void SetHealthRestoreNotificationId(int id) = 0;
    virtual int UnfinishedChallengeNotificationId() const = 0;
    virtual void SetUnfinishedChallengeNotificationId(int id) = 0;
    virtual int LeaderboardResetNotificationId() const = 0;
    virtual void SetLeaderboardResetNotificationId(int id) = 0;
    virtual int Leaderboard12hNotificationId() const = 0;
    virtual void SetLeaderboard12hNotificationId(int id) = 0;

    // The same for a platform whose ids are texts.
    virtual const std::vector<std::string>& DailyTaskNotificationsIOS() const = 0;
    virtual void AddDailyTaskNotificationIOS(const std::string& id) = 0;
    virtual void ClearDailyTaskNotificationsIOS() = 0;
    virtual std::optional<std::string> HealthRestoreNotificationIosId() const = 0;
    virtual void SetHealthRestoreNotificationIosId(const std::string& id) = 0;
    virtual std::optional<std::string> UnfinishedChallengeNotificationIosId() const = 0;
    virtual void SetUnfinishedChallengeNotificationIosId(const std::string& id) = 0;
    virtual std::optional<std::string> LeaderboardResetNotificationIosId() const = 0;
    virtual void SetLeaderboardResetNotificationIosId(const std::string& id) = 0;
    virtual std::optional<std::string> Leaderboard12hNotificationIosId() const = 0;
    virtual void SetLeaderboard12hNotificationIosId(const std::string& id) = 0;
};

}  // namespace game
