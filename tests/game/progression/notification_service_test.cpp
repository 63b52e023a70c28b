/*
 * Runs the notification service against a simulated notification center and a movable clock, and
 * checks what is left pending. Prepare calls pick a text, settle the time, schedule, and write the
 * notification down in stored data, which later cancels, replacements and restarts rely on.
 * Expected times are in UTC, whatever the player's zone.
 */
#include "game/progression/notifications/notification_service.h"

#include <nlohmann/json.hpp>

#include "game/progression/notifications/notification_static_data.h"
#include "support/progression_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The preferences entry that holds the bookkeeping as JSON; the restart case reads it and then
// damages it.
constexpr const char* kRecordKey = "local_notifications_data";

class NotificationServiceTest : public support::ProgressionTest {
protected:
    void Start() {
        staticData.Load();
        notifications.Init();
    }

    // Takes a UTC time to the minute and converts it to the player's zone.
    static DateTime Local(const std::string& time) { return At(time + ":00Z").ToLocal(); }
};

TEST_F(NotificationServiceTest, EachKindIsScheduledReplacedAndCancelledByItself) {
    using Service = NotificationService;
    using Texts = NotificationStaticData;
    // The flag replaces tells whether a second prepare leaves one pending or two. The first two
    // kinds share one cancel method, which is why the inner loop compares cancel pointers and not
    // rows.
    const struct {
        std::function<void(Service&, DateTime, std::string_view)> prepare;
        void (Service::*cancel)();
        const NotificationListData& (Texts::*texts)() const;
        bool replaces;
    } kinds[] = {
        {&Service::PrepareDailyTaskNotifications, &Service::CancelDailyTasksNotification,
         &Texts::DailyTaskNotifications, false},
        {&Service::PrepareTaskRefreshNotification, &Service::CancelDailyTasksNotification,
         &Texts::TaskRefreshNotifications, false},
        {&Service::PrepareHealthRestoredNotification, &Service::CancelHealthRestoreNotification,
         &Texts::HealthRestoreNotifications, true},
        {&Service::PrepareUnfinishedChallengeNotification, &Service::CancelUnfinishedChallengeNotification,
         &Texts::UnfinishedChallengeNotifications, true},
        {&Service::PrepareLeaderboardResetNotification, &Service::CancelLeaderboardResetNotification,
         &Texts::LeaderboardResetNotifications, true},
        {[](Service& service, DateTime, std::string_view name) { service.PrepareLeaderboard12hNotification(name); },
         &Service::CancelLeaderboard12hNotification, &Texts::Leaderboard12hNotifications, true},
    };
    Start();
    const auto& pending = services.notifications.Pending();
    for (const auto& kind : kinds) {
        SCOPED_TRACE(&kind - kinds);
        for (int twice = 0; twice < 2; ++twice) kind.prepare(notifications, Local("2027-03-02T08:00"), "test");
        ASSERT_EQ(Reminders(), std::vector<std::string>(kind.replaces ? 1 : 2, "2027-03-02T08:00"));
        // The title is drawn from a list, so the test can only ask that it belongs to the right
        // one.
        const auto isDrawnText = testing::Field(&NotificationData::Title, pending.begin()->second.request.title);
        EXPECT_THAT((staticData.NotificationStaticData()->*kind.texts)().datas, testing::Contains(isDrawnText));

        // The cancels of other kinds run first and must leave the notification alone; only then
        // may its own remove it.
        for (const auto& other : kinds)
            if (other.cancel != kind.cancel) (notifications.*other.cancel)();
        EXPECT_FALSE(pending.empty());
        (notifications.*kind.cancel)();
        EXPECT_TRUE(pending.empty());
    }
}

TEST_F(NotificationServiceTest, NobodyIsWokenAtNight) {
    const struct {
        // The unfinished challenge may come from 08:00 to 22:00 local time, both included; one
        // second later it moves to the next morning. That night changes to summer time, so 08:00
        // is 06:00 UTC instead of 07:00. The leaderboard kind waits for the next 08:00, and 08:00
        // sharp still counts as today.
        const char *time, *unfinishedChallenge, *leaderboard;
    } cases[] = {
        {"2027-03-02T07:59:00+01:00", "2027-03-02T07:00", "2027-03-02T07:00"},
        {"2027-03-02T08:00:00+01:00", "2027-03-02T07:00", "2027-03-02T07:00"},
        {"2027-03-02T13:15:00+01:00", "2027-03-02T12:15", "2027-03-03T07:00"},
        {"2027-03-02T22:00:00+01:00", "2027-03-02T21:00", "2027-03-03T07:00"},
        {"2027-03-27T22:00:01+01:00", "2027-03-28T06:00", "2027-03-28T06:00"},
    };
    SetZone(support::kCentralEurope);
    Start();
    for (const auto& c : cases) {
        SetClock(c.time);
        // Nothing is cancelled between cases, because both kinds replace their own pending
        // notification.
        notifications.PrepareUnfinishedChallengeNotification(DateTime::Now(), "unfinished_challenge");
        notifications.PrepareLeaderboard12hNotification("leaderboard_12h");
        EXPECT_THAT(Reminders(), ElementsAre(c.unfinishedChallenge, c.leaderboard)) << c.time;
    }
}

TEST_F(NotificationServiceTest, OfTwoCompetingNotificationsTheOneWithNewerTextsWins) {
    Json texts = Assets::Document("StaticData/NotificationStaticData").Raw();
    texts["_leaderboardResetNotifications"]["addedVersion"] = "1.1.0";
    // Drops the loaded document so that Start reads the changed texts; the copy edited above is
    // independent of it.
    Assets::Reset();
    Assets::Provide("StaticData/NotificationStaticData", texts.dump());
    Start();

    notifications.PrepareHealthRestoredNotification(Local("2027-03-01T18:00"), "health_restored");
    notifications.PrepareUnfinishedChallengeNotification(Local("2027-03-01T12:00"), "unfinished_challenge");
    // 12:00 and 12:30 are close enough to compete, and the leaderboard reset wins by its newer
    // texts. 18:00 is far enough away to stay.
    notifications.PrepareLeaderboardResetNotification(Local("2027-03-01T12:30"), "leaderboard_reset");
    EXPECT_THAT(Reminders(), ElementsAre("2027-03-01T18:00", "2027-03-01T12:30"));

    // Moving the lives reminder to 12:00 gives up its 18:00 place and then loses to 12:30, so only
    // one remains.
    notifications.PrepareHealthRestoredNotification(Local("2027-03-01T12:00"), "health_restored");
    EXPECT_THAT(Reminders(), ElementsAre("2027-03-01T12:30"));
}

TEST_F(NotificationServiceTest, ItsBookkeepingOutlastsARestartAndShrugsOffDamage) {
    Start();
    // The permission answer has to arrive before the stored flag can be true.
    AwaitAnswers();
    notifications.PrepareHealthRestoredNotification(Local("2027-03-01T09:01"), "health_restored");
    const Json stored = Json::parse(preferences.GetString(kRecordKey));
    EXPECT_EQ(stored["NotificationPermissionAsked"], true);
    EXPECT_EQ(stored["ScheduledNotificationList"][0]["dateTime"], "2027-03-01T09:01:00+00:00");
    EXPECT_TRUE(stored.at("Leaderboard12hNotificationIosId").is_null());

    // A second pair of services on the same preferences and center acts as the next launch. Init
    // leaves the scheduled list empty, yet the old reminder can still be cancelled.
    GameDataService restarted(preferences, services.analytics);
    NotificationService nextRun(staticData, restarted, services.notifications);
    nextRun.Init();
    EXPECT_THAT(restarted.NotificationService().ScheduledNotificationList(), IsEmpty());
    nextRun.CancelHealthRestoreNotification();
    EXPECT_THAT(Reminders(), IsEmpty());

    // Unreadable data falls back to defaults and reports one error.
    preferences.SetString(kRecordKey, "{oops");
    EXPECT_FALSE(NotificationProgressService(preferences).NotificationPermissionAsked());
    EXPECT_EQ(errors.Take().size(), 1u);
}

TEST_F(NotificationServiceTest, ComingBackThroughTheLivesReminderRearmsIt) {
    // A center that only tells which notification opened the game; its other methods do nothing of
    // use here.
    struct OpenedByATap : platform::INotificationCenter {
        void RequestPermission(const std::string&,
                               std::function<void(platform::PermissionAnswer, const std::string&)>) override {}
        void RegisterChannel(const platform::NotificationChannel&) override {}
        int Schedule(const platform::NotificationRequest&, const std::string&) override { return 0; }
        void Cancel(int) override {}
        void CancelDisplayed(int) override {}
        void CancelAll() override {}
        std::optional<int> OpeningNotification() const override { return tapped; }
        Event<int>& OnReceived() override { return received; }

        int tapped = 0;
        Event<int> received;
    } center;
    INotificationProgressService& progress = gameData.NotificationService();
    progress.SetHealthRestoreNotificationId(7);
    progress.SetSkipHealthRestoreNotification(true);
    // 6 comes first because it needs the flag still set, and the matching 7 clears it.
    for (const int tapped : {6, 7}) {
        center.tapped = tapped;
        NotificationService(staticData, gameData, center).Init();
        EXPECT_EQ(progress.SkipHealthRestoreNotification(), tapped != 7);
    }
}

TEST_F(NotificationServiceTest, OneThatFallsDueDuringPlayIsTakenDown) {
    Start();
    notifications.PrepareHealthRestoredNotification(DateTime::Now() + std::chrono::seconds(1), "health_restored");
    // Three seconds carry play past the due time: the notification is delivered and then removed
    // from the display.
    support::RunSeconds(3);
    EXPECT_THAT(TakeNames(platform::ESink::Notification), ElementsAre("scheduled", "delivered"));
    EXPECT_THAT(services.notifications.Displayed(), IsEmpty());
}

}  // namespace
}  // namespace game
