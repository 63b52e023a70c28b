/*
 * Runs the analytics controller and its helpers against simulated services and compares what
 * reaches the analytics, consent, attribution and social sinks. The fixture loads a complete
 * remote configuration, and tests lay smaller JSON pieces over it with Configure before Start
 * creates a controller and waits for the fetch. Preferences and game data outlive a controller, so
 * calling Start repeatedly plays through several launches of the game. Reading sent events also
 * removes them, which keeps the launches apart.
 */
#include "engine/scene/assets.h"
#include "game/data/i_ab_testing.h"
#include "game/play/bottle/bottle.h"
#include "game/progression/challenges/reward_service.h"
#include "game/services/analytics/analytics_controller.h"
#include "game/services/analytics/app_analytics.h"
#include "game/services/analytics/attribution_controller.h"
#include "game/services/analytics/sdk_reporter.h"
#include "game/services/controllers_test.h"

namespace game {
namespace {

using platform::ESink;
using platform::EventParam;
using platform::EventParams;
using support::RunSeconds;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Configure merges: a later piece replaces the keys it names and leaves the others as they are
// here. The set has to be complete because the controller stops reading at the first value that is
// missing or has the wrong type.
constexpr std::string_view kCompleteConfig = R"({"remoteConfig": {
    "ABTestGroup": "B", "ABTestName": "test", "skip_level_after_fail": 5,
    "hard_challenge_reward": 301, "normal_challenge_reward": 201,
    "complete_without_record": 0.125, "complete_with_record": 0.75, "chapter_reward": 3,
    "normal_challenge_1_unlock_distance": 11, "normal_challenge_2_unlock_distance": 12,
    "normal_challenge_3_unlock_distance": 13, "normal_challenge_4_unlock_distance": 14,
    "hard_challenge_1_unlock_id": 1, "hard_challenge_2_unlock_id": 2,
    "hard_challenge_3_unlock_id": 3, "hard_challenge_4_unlock_id": 4,
    "tower_jump_unlock_distance": 70, "classic_unlock_distance": 30, "enable_landing_fx": false,
    "int_ad_delay_android": 40, "app_open_ad_delay": 60, "endless_milestone_interval": 80
}})";

class Analytics : public ControllersTest {
protected:
    Analytics() {
        // Bound before any controller exists, so that the rewards read from the configuration land
        // in the object the tests look at.
        scope.BindInstance<IRewardService>(rewards);
        Configure(kCompleteConfig);
    }
    // The flag is static and the configuration turns it off, so without this reset it would stay
    // off for tests that run later in the same process.
    ~Analytics() override { Bottle::EnableLandingFX = true; }

    // A start of the game, as far as analytics goes.
    void Start() {
        NewController().Init();
        AwaitAnswers();
    }
    // Destroys the previous controller before building the next, so a reference from an earlier
    // call is dangling afterwards. Anything that holds one, such as an AppAnalytics, must not be
    // used past the next call of this method or of Start.
    AnalyticsController& NewController() {
        return analytics.emplace(services.analytics, services.remoteConfig, services.attribution, preferences, gameData,
                                 run);
    }

    RewardService rewards;
    std::optional<AnalyticsController> analytics;
};

TEST_F(Analytics, AppliesACompleteRemoteConfiguration) {
    Start();
    EXPECT_TRUE(analytics->RemoteConfigFetched());
    EXPECT_EQ(rewards.HardChallengeReward(), 301);
    EXPECT_EQ(rewards.NormalChallengeReward(), 201);
    // Exact comparison works because 0.125 and 0.75 have exact binary forms; a value such as 0.1
    // could differ between float and double.
    EXPECT_EQ(rewards.CompletedWithoutRecord(), 0.125f);
    EXPECT_EQ(rewards.CompletedWithRecord(), 0.75f);
    EXPECT_EQ(rewards.ChapterReward(), 3);
    EXPECT_THAT(Record().NormalChallengesUnlockDistance, ElementsAre(11, 12, 13, 14));
    EXPECT_THAT(Record().HardChallengesUnlockIds, ElementsAre(1, 2, 3, 4));
    EXPECT_EQ(preferences.GetInt("skip_level_after_fail"), 5);
    EXPECT_EQ(preferences.GetInt("tower_jump_unlock_distance"), 70);
    EXPECT_FALSE(Bottle::EnableLandingFX);
    EXPECT_EQ(ads.AdDelay(), 40);
    EXPECT_EQ(IAnalyticsController::TryGetFloat("endless_milestone_interval", 1), 80);
    EXPECT_EQ(IAnalyticsController::TryGetFloat("missing", 1), 1);
    // This key exists but holds text, so the caller's default of 1 comes back just as for a
    // missing key.
    EXPECT_EQ(IAnalyticsController::TryGetFloat("ABTestName", 1), 1);

    // Overwrites the delay in use, so the 40 after Init can only come from the stored value. It
    // also shows that SetAdDelay does not replace what was stored.
    ads.SetAdDelay(15);
    ads.Init();
    EXPECT_EQ(ads.AdDelay(), 40) << "kept for the next start";
}

TEST_F(Analytics, StopsAtAMissingOrMistypedValueAndReplacesOnlyTheUnlockListsThatReadWhole) {
    const GameDataDto before = Record();
    // Values are applied in a fixed order: rewards, distances, ids, ad delay. A missing third id
    // therefore leaves the distances replaced, while a distance of "far" stops the reading
    // earlier. In both cases the rewards are already set and the ad delay stays at 15.
    const struct {
        const char* fault;
        bool distancesRead;
    } cases[] = {
        {R"({"remoteConfig": {"hard_challenge_3_unlock_id": null}})", true},
        {R"({"remoteConfig": {"normal_challenge_2_unlock_distance": "far"}})", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // The first row replaces the distances, so they are put back; otherwise the second row
        // could not tell an untouched list from one that was read.
        Record().NormalChallengesUnlockDistance = before.NormalChallengesUnlockDistance;
        Configure(kCompleteConfig);
        Configure(c.fault);
        Start();
        EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Failed to load remote config values: ")));
        // The flag is set despite the error, so code waiting for the configuration is not held up
        // by a bad value.
        EXPECT_TRUE(analytics->RemoteConfigFetched());
        EXPECT_EQ(rewards.HardChallengeReward(), 301);
        const std::vector<int> read{11, 12, 13, 14};
        EXPECT_EQ(Record().NormalChallengesUnlockDistance,
                  c.distancesRead ? read : before.NormalChallengesUnlockDistance);
        EXPECT_EQ(Record().HardChallengesUnlockIds, before.HardChallengesUnlockIds);
        EXPECT_EQ(ads.AdDelay(), 15);
    }
}

TEST_F(Analytics, AppliesNothingAfterAFailedOrTimedOutFetch) {
    // The second piece has to set online to true again, because the false from the first would
    // otherwise persist and hide the effect of the latency.
    for (const char* fault : {R"({"online": false})", R"({"online": true, "latency": 6})"}) {
        Configure(fault);
        Start();
        // True here means that the fetch has ended, not that it brought any values.
        EXPECT_TRUE(analytics->RemoteConfigFetched()) << fault;
        EXPECT_EQ(gameData.ABTesting().CombinedAB(), "undefined") << fault;
    }
}

TEST_F(Analytics, ReportsChangesOfTheABGroup) {
    // Each row is a launch that continues from the one before. A change of case only, from test:B
    // to TEST:b, is stored but not reported. The group "multiple values" is ignored and keeps
    // TEST:b, which is why the last row removes TEST:b and not test:B.
    const struct {
        const char *name, *group, *combined;
        std::vector<std::string> events;
    } starts[] = {
        {"test", "B", "test:B", {"ab_group add test:B", "user_property test:B"}},
        {"TEST", "b", "TEST:b", {}},
        {"test", "multiple values", "TEST:b", {}},
        {"test", "C", "test:C", {"ab_group remove TEST:b", "ab_group add test:C", "user_property test:C"}},
    };
    for (const auto& start : starts) {
        Configure(Json{{"remoteConfig", {{"ABTestName", start.name}, {"ABTestGroup", start.group}}}}.dump());
        Start();
        EXPECT_EQ(gameData.ABTesting().CombinedAB(), start.combined);
        EXPECT_EQ(Sent({"action", "ab_group_name", "ab_group"}), start.events);
    }
}

TEST_F(Analytics, NeverGrantsWhatTheFormRefused) {
    // A refused first purpose denies all four signals, as in 0111, while 1000 loses only the
    // fourth. Without the player's consent a fully granted form does not help: 1111 with false
    // gives DDDD.
    const struct {
        const char* form;
        bool consent;
        const char* signals;
    } cases[] = {{"", true, "GGGG"},
                 {"1111", true, "GGGG"},
                 {"1000", true, "GGGD"},
                 {"0111", true, "DDDD"},
                 {"1111", false, "DDDD"}};
    NewController();
    for (const auto& c : cases) {
        preferences.SetString(platform::kPurposeConsentsKey, c.form);
        analytics->SetConsent(c.consent);
        // Only the newest consent entry counts. The parameters are copied, so the loop below does
        // not depend on the lifetime of the list TakeSent returned.
        const EventParams sent = TakeSent(ESink::Consent).back().params;
        std::string signals;
        // Shortens each value to its first letter in the order sent, so the expected text checks
        // the order as well. A value that is not a string would throw.
        for (const EventParam& param : sent) signals += std::get<std::string>(param.value).front();
        EXPECT_EQ(signals, c.signals) << c.form;
    }
}

TEST_F(Analytics, ReportsASkinOnceAndOnlyAfterTheDependencyCheck) {
    // Looks up analytics at each call, so after Start the same lambda reaches the new controller.
    const auto unlock = [this](EBottleType skin) { analytics->SkinUnlockEvent({skin, true}, "common", "gems"); };
    Configure(R"({"remoteConfig": null})");
    NewController();
    // Comes before Init, so nothing is sent, yet the skin is used up: unlocking it again after
    // Start stays silent too, although Start replaced the controller. Only Bottle2 is reported,
    // once for its two unlocks.
    unlock(EBottleType::Bottle1);
    Start();
    for (const EBottleType skin : {EBottleType::Bottle1, EBottleType::Bottle2, EBottleType::Bottle2}) unlock(skin);
    EXPECT_THAT(Sent({"skin_type", "skin_name", "skin_rarity", "unlock_type"}),
                ElementsAre("skin_unlock bottle Bottle2 common gems"));
}

TEST_F(Analytics, ReportsAnAdsRevenueToAnalyticsAndAttribution) {
    AppAnalytics facade(NewController(), services.analytics, services.social, services.ads, services.device,
                        preferences);
    // Listens from its construction on and has no Init, so it has to exist before the event is
    // raised.
    const AttributionController attribution(services.attribution, services.ads);
    facade.Init(gameData);
    // One event has to reach both sinks, each with its own parameter names. The amount must stay a
    // number in both and not become text.
    services.ads.Events(platform::AdFormat::Rewarded).RevenuePaid.Raise("unit", {"unit", "REWARDED", "X", 0.0042});

    EXPECT_EQ(TakeSent(ESink::Analytics).at(0).params, (EventParams{{"ab_group", "undefined"},
                                                                    {"ad_platform", "local"},
                                                                    {"ad_source", "X"},
                                                                    {"ad_unit_name", "unit"},
                                                                    {"ad_format", "REWARDED"},
                                                                    {"value", 0.0042},
                                                                    {"currency", "USD"}}));
    EXPECT_EQ(TakeSent(ESink::Attribution).at(0).params, (EventParams{{"monetization_network", "X"},
                                                                      {"mediation_network", "local"},
                                                                      {"currency", "USD"},
                                                                      {"revenue", 0.0042},
                                                                      {"ad_type", "REWARDED"},
                                                                      {"location", "US"}}));
}

TEST_F(Analytics, SendsSocialEventsOnlyWithConsent) {
    AppAnalytics facade(NewController(), services.analytics, services.social, services.ads, services.device,
                        preferences);
    facade.Init(gameData);
    AwaitAnswers();
    gameData.Consent().SetAnalyticsConsent(false);
    // Dropped, not queued: once consent is given, the X3 click is the only entry that arrives.
    facade.CompleteScreenRewardClick(100);
    gameData.Consent().SetAnalyticsConsent(true);
    facade.CompleteScreenRewardClick(RewardMultiplierType::X3);
    EXPECT_THAT(TakeSent(ESink::Social),
                ElementsAre(testing::Field(&platform::JournalEntry::name, "CompleteScreen_RewardX3Click")));
}

TEST_F(Analytics, ReadsTheSdkReportOncePerVersion) {
    EXPECT_THAT(SdkReporter::ReportSdks(preferences), testing::Contains(testing::MatchesRegex("libcurl [0-9.]+")));
    EXPECT_THAT(SdkReporter::ReportSdks(preferences), IsEmpty());

    // A stored version other than the running one makes the report due again, as after an update.
    preferences.SetString("sdk_report_version", "1.0.0");
    Assets::AddFolder(dataFolder.Path());
    dataFolder.Write("SdkReport-Android.txt", "torn");
    // A failed read must not mark the version as reported, or the next call would return nothing
    // instead of the repaired file's entries.
    EXPECT_ANY_THROW(SdkReporter::ReportSdks(preferences));
    // The empty pieces between and after the semicolons do not turn into entries, so "a;;b;"
    // yields just a and b.
    dataFolder.Write("SdkReport-Android.txt", SdkReporter::ToJson("a;;b;"));
    EXPECT_THAT(SdkReporter::ReportSdks(preferences), ElementsAre("a", "b"));
}

TEST(RunFacts, NameLevelsAndDistances) {
    const auto name = [](const RunFacts& run) { return std::get<std::string>(run.LevelStart().at(1).value); };
    // Progress counts from 0 and the name from 1, padded to two digits: 8 gives 09 and 9 gives 10.
    // A named world is not padded, so 2 gives 3_Park, and a tower's index is used without adding
    // 1, so 7 gives 07.
    EXPECT_EQ(name({.worldProgress = 8, .totalProgress = 8}), "09_House");
    EXPECT_EQ(name({.worldProgress = 9, .totalProgress = 9}), "10_House");
    EXPECT_EQ(name({.namedWorld = WorldType::Park, .worldProgress = 2, .totalProgress = 14}), "3_Park");
    EXPECT_EQ(name({.mode = GameMode::TowerJump, .totalProgress = 14, .towerIndex = 7}), "07_House");

    // Ranges are ten metres wide and fractions do not round up: 9.99 stays in 000_009 and 999.9 in
    // 990_999. From 1000 on there is a single open range.
    const std::pair<float, const char*> ranges[] = {
        {0, "000_009"}, {9.99f, "000_009"}, {10, "010_019"}, {999.9f, "990_999"}, {1000, "1000_plus"}};
    for (const auto& [metres, range] : ranges) EXPECT_EQ(DistanceRange(metres), range);
}

}  // namespace
}  // namespace game
