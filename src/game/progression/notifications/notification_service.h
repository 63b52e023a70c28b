#pragma once

#include <optional>
#include <string_view>

#include "engine/core/date_time.h"
#include "game/data/prelude.h"

namespace platform {
class INotificationCenter;
}

namespace game {

class IGameDataService;
class INotificationProgressService;
class IStaticDataService;
struct NotificationListData;
struct NotificationStaticData;

// The game's only door to local notifications. Others decide when one is due; this picks its text and keeps its id.
class NotificationService : public Owner {
public:
    NotificationService(IStaticDataService& staticDataService, IGameDataService& gameDataService,
                        platform::INotificationCenter& notificationCenter);

    void Init();

    // Times are local. `notificationId` is the caller's name for the notification, and appears only in the log.
    // The two daily kinds add up until they are cancelled; each of the others replaces the last of its kind.
    void PrepareDailyTaskNotifications(DateTime dateTime, std::string_view notificationId);
    void PrepareTaskRefreshNotification(DateTime dateTime, std::string_view notificationId);
    void PrepareHealthRestoredNotification(DateTime dateTime, std::string_view notificationId);
    // A time at night is put off until the morning.
    void PrepareUnfinishedChallengeNotification(DateTime dateTime, std::string_view notificationId);
    void PrepareLeaderboardResetNotification(DateTime dateTime, std::string_view notificationId);
    // Fires the next morning.
    void PrepareLeaderboard12hNotification(std::string_view notificationId);

    // The reminder that follows every unlock and every run of a challenge: four hours from now.
    void RemindOfUnfinishedChallenge();

    void CancelDailyTasksNotification();  // both daily kinds
    void CancelHealthRestoreNotification();
    void CancelUnfinishedChallengeNotification();
    void CancelLeaderboardResetNotification();
    void CancelLeaderboard12hNotification();
    void CancelChallengeNotifications();
    void CancelAllNotifications();

private:
    using TextList = const NotificationListData& (NotificationStaticData::*)() const;

    void RequestNotificationPermission();
    void PermissionAsked(std::string_view permission);
    void SetupChannel();
    void CheckHealthRestoredNotificationSkip();
    void NotificationReceivedWhileInGame(int id);

    // The platform's id, unless the notification gave way to a newer one.
    std::optional<int> Schedule(TextList kind, DateTime fireTime, std::string_view name);
    bool GotScheduledNotificationWithHigherVersion(DateTime nextHour, std::string_view addedVersion);

    INotificationProgressService& Progress() const;

    IStaticDataService& _staticDataService;
    IGameDataService& _gameDataService;
    platform::INotificationCenter& _center;
};

}  // namespace game
