/*
 * Schedules, replaces and cancels the game's local notifications. Each Prepare method hands a text
 * list and a time to Schedule, which picks a text, settles conflicts with an already recorded
 * notification, passes the request to the platform center and returns its id. The caller saves
 * that id in the progress service, since the Cancel methods read it back from there. Nothing is
 * cached in the service itself, so ids and scheduled records live wherever the game data keeps
 * them.
 */
#include "game/progression/notifications/notification_service.h"

#include "engine/core/random.h"
#include "engine/core/version.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_notification_progress_service.h"
#include "game/data/i_static_data_service.h"
#include "game/progression/notifications/notification_static_data.h"
#include "platform/notification_center.h"

namespace game {
namespace {

using std::chrono::days;
using std::chrono::hours;

// Used both to register the channel and to schedule, and the two must agree: recent Android
// versions show nothing for a channel that was not registered.
constexpr const char* kChannelId = "default_channel";
constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";
constexpr hours kMorning{8};
constexpr hours kBedtime{22};
constexpr hours kUnfinishedChallengeDelay{4};

// Eight o'clock sharp counts as this morning. 07:00 gives 08:00 the same day, 08:00 gives itself,
// and 08:01 gives 08:00 the next day.
DateTime NextMorning(DateTime time) {
    const DateTime morning = time.Date() + kMorning;
    return time > morning ? morning + days(1) : morning;
}

// Both ends are allowed: 08:00 and 22:00 pass unchanged. 23:30 moves to 08:00 the next day, while
// 03:00 moves to 08:00 of the same day.
DateTime InWakingHours(DateTime time) {
    return time.TimeOfDay() < kMorning || time.TimeOfDay() > kBedtime ? NextMorning(time) : time;
}

platform::NotificationRequest RequestFor(const NotificationData& text, DateTime fireTime) {
    return {.title = text.Title,
            .text = text.Text,
            .smallIcon = text.SmallIcon,
            .largeIcon = text.LargeIcon,
            .fireTime = fireTime,
            .shouldAutoCancel = true,
            .showInForeground = false};
}

}  // namespace

NotificationService::NotificationService(IStaticDataService& staticDataService, IGameDataService& gameDataService,
                                         platform::INotificationCenter& notificationCenter)
    : _staticDataService(staticDataService), _gameDataService(gameDataService), _center(notificationCenter) {}

void NotificationService::Init() {
    _center.OnReceived().Subscribe(this, &NotificationService::NotificationReceivedWhileInGame);
    RequestNotificationPermission();
    // The channel has to exist before the first Schedule call, which names it.
    SetupChannel();
    // Compares the notification that opened the game with the saved id, so it has to run before a
    // new health reminder overwrites that id.
    CheckHealthRestoredNotificationSkip();
    // Schedule looks for rivals in these records, so it starts each run with none.
    Progress().ClearSheduledNotifications();
}

void NotificationService::NotificationReceivedWhileInGame(int id) {
    _center.CancelDisplayed(id);
}

void NotificationService::RequestNotificationPermission() {
    // The flag is set when an answer arrives, not when the question is put. If the game closes
    // before that, the next Init asks again.
    if (Progress().NotificationPermissionAsked()) return;
    // The answer itself is dropped: a refusal marks the question as asked just as a grant does.
    const auto onAnswer = [this](platform::PermissionAnswer, const std::string& name) { PermissionAsked(name); };
    _center.RequestPermission(kPermission, WhileAlive(onAnswer));
}

void NotificationService::PermissionAsked(std::string_view permission) {
    Log::Info("Notification permission callback: {}", permission);
    Progress().SetNotificationPermissionAsked(true);
}

void NotificationService::SetupChannel() {
    _center.RegisterChannel({.id = kChannelId, .name = "Default Channel", .description = "For Generic notifications"});
}

// A player who came back through the lives reminder gets the next one too.
void NotificationService::CheckHealthRestoredNotificationSkip() {
    INotificationProgressService& progress = Progress();
    if (progress.SkipHealthRestoreNotification() &&
        _center.OpeningNotification() == progress.HealthRestoreNotificationId())
        progress.SetSkipHealthRestoreNotification(false);
}

void NotificationService::PrepareDailyTaskNotifications(DateTime dateTime, std::string_view notificationId) {
    // Nothing is cancelled first, because this kind adds up. An id is stored only when Schedule
    // really placed a notification.
    if (const auto id = Schedule(&NotificationStaticData::DailyTaskNotifications, dateTime, notificationId))
        Progress().AddDailyTaskNotification(*id);
}

void NotificationService::PrepareTaskRefreshNotification(DateTime dateTime, std::string_view notificationId) {
    // Shares the id list of the daily reminder, which is why CancelDailyTasksNotification removes
    // both kinds.
    if (const auto id = Schedule(&NotificationStaticData::TaskRefreshNotifications, dateTime, notificationId))
        Progress().AddDailyTaskNotification(*id);
}

void NotificationService::PrepareHealthRestoredNotification(DateTime dateTime, std::string_view notificationId) {
    // The old reminder goes first, while its id is still the saved one; saving the new id would
    // lose the only handle to it. It is gone even if Schedule then places nothing.
    CancelHealthRestoreNotification();
    if (const auto id = Schedule(&NotificationStaticData::HealthRestoreNotifications, dateTime, notificationId))
        Progress().SetHealthRestoreNotificationId(*id);
}

void NotificationService::PrepareUnfinishedChallengeNotification(DateTime dateTime, std::string_view notificationId) {
    CancelUnfinishedChallengeNotification();
    // Called at 19:30, RemindOfUnfinishedChallenge asks for 23:30, which becomes 08:00 the next
    // day. Called at 18:00 it asks for 22:00, which is kept.
    const DateTime fireTime = InWakingHours(dateTime);
    if (const auto id = Schedule(&NotificationStaticData::UnfinishedChallengeNotifications, fireTime, notificationId))
        Progress().SetUnfinishedChallengeNotificationId(*id);
}

void NotificationService::PrepareLeaderboardResetNotification(DateTime dateTime, std::string_view notificationId) {
    CancelLeaderboardResetNotification();
    if (const auto id = Schedule(&NotificationStaticData::LeaderboardResetNotifications, dateTime, notificationId))
        Progress().SetLeaderboardResetNotificationId(*id);
}

void NotificationService::PrepareLeaderboard12hNotification(std::string_view notificationId) {
    CancelLeaderboard12hNotification();
    // Called at 06:00 this fires at 08:00 the same day; called at 14:00, at 08:00 the next day.
    const DateTime fireTime = NextMorning(DateTime::Now());
    if (const auto id = Schedule(&NotificationStaticData::Leaderboard12hNotifications, fireTime, notificationId))
        Progress().SetLeaderboard12hNotificationId(*id);
}

void NotificationService::RemindOfUnfinishedChallenge() {
    PrepareUnfinishedChallengeNotification(DateTime::Now() + kUnfinishedChallengeDelay, "unfinished_challenge");
}

// The kind is a pointer to a getter of NotificationStaticData, so one body serves all six kinds.
// The name goes to the log and has no effect on the result.
std::optional<int> NotificationService::Schedule(TextList kind, DateTime fireTime, std::string_view name) {
    const NotificationStaticData* staticData = _staticDataService.NotificationStaticData();
    if (!staticData) return std::nullopt;
    const NotificationListData& texts = (staticData->*kind)();
    // Needs a list with at least one text, which NotificationStaticData::Validate demands.
    const NotificationData& text = Random::Game().Pick(texts.datas);
    // Runs before the new notification is recorded, so it cannot meet itself as a rival. For a
    // fire time of 18:00 the limit is 19:00: a record at 18:59 competes, one at 19:00 does not.
    if (GotScheduledNotificationWithHigherVersion(fireTime + hours(1), texts.addedVersion)) return std::nullopt;

    const int id = _center.Schedule(RequestFor(text, fireTime), kChannelId);
    // The version is recorded along with the id, so that a later call can weigh its own list
    // against this one.
    Progress().AddScheduledNotification({text.Title, fireTime, id, texts.addedVersion});
    Log::Info("[NotificationService] {} at {}", name, fireTime.ToString());
    return id;
}

// Where two notifications compete, the one from the newer text list wins; of two equally new ones, both stay.
bool NotificationService::GotScheduledNotificationWithHigherVersion(DateTime nextHour, std::string_view addedVersion) {
    const auto competes = [nextHour](const ScheduledNotification& each) { return each.dateTime < nextHour; };
    const ScheduledNotification* rival = Progress().FindScheduledNotification(competes);
    if (!rival) return false;
    const auto order = Version::Parse(addedVersion) <=> Version::Parse(rival->addedVersion);
    // With a new text of version 1.2 and a rival of 1.1, the rival is removed and the result is
    // false, so the new one is placed. The other way round the rival stays and the result is true,
    // so Schedule gives up.
    if (std::is_gt(order)) {
        // The identifier is read before the record is removed, as the rival pointer may not
        // outlive its record.
        _center.Cancel(rival->identifier);
        Progress().RemoveScheduledNotification(*rival);
    }
    return std::is_lt(order);
}

void NotificationService::CancelDailyTasksNotification() {
    // The ids are needed for cancelling, so the list is cleared only afterwards.
    for (const int id : Progress().DailyTaskNotifications()) _center.Cancel(id);
    Progress().ClearDailyTaskNotifications();
}

void NotificationService::CancelHealthRestoreNotification() {
    _center.Cancel(Progress().HealthRestoreNotificationId());
}

void NotificationService::CancelUnfinishedChallengeNotification() {
    Log::Info("CancelUnfinishedChallengeNotification");
    _center.Cancel(Progress().UnfinishedChallengeNotificationId());
}

void NotificationService::CancelLeaderboardResetNotification() {
    _center.Cancel(Progress().LeaderboardResetNotificationId());
}

void NotificationService::CancelLeaderboard12hNotification() {
    _center.Cancel(Progress().Leaderboard12hNotificationId());
}

void NotificationService::CancelChallengeNotifications() {
    for (const int id : Progress().ChallengeNotifications()) _center.Cancel(id);
    Progress().ClearChallengeNotifications();
}

void NotificationService::CancelAllNotifications() {
    _center.CancelAll();
}

INotificationProgressService& NotificationService::Progress() const {
    return _gameDataService.NotificationService();
}

}  // namespace game
