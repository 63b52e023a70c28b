/*
 * Drives the ads controller against a simulated ad service whose faults, connection and latency
 * are set as JSON through Configure. The fixture's helpers ask for an ad, let simulated time pass
 * and close it, while the shared counter calls records how often the game was told to go on or to
 * pay a reward. Sent and Funnel return the analytics events since they were last read, so each
 * reading covers one stretch of a test. StartAds has to come before an ad can be shown.
 */
#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "game/services/ads/banner_backdrop.h"
#include "game/services/controllers_test.h"

namespace game {
namespace {

using platform::AdFormat;
using support::RunFrames;
using support::RunSeconds;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

class AdsController : public ControllersTest {
protected:
    void StartAds() {
        ads.Init();
        AwaitAnswers();
    }
    // Play time adds up over several calls, and time run outside StartTimer and StopTimer does not
    // count towards it.
    void Play(double seconds) {
        ads.StartTimer();
        RunSeconds(seconds);
        ads.StopTimer();
    }
    void RequestInterstitial() {
        ads.ShowInterstitialIfAvailable("win_screen", [this] { ++calls; });
    }
    void RequestRewarded() {
        ads.ShowRewarded([this] { ++calls; }, "get_gems", "core_gems");
    }
    // The extra second lets the controller's delayed answer to the closing arrive before a test
    // looks at calls.
    void CloseAfter(double seconds) {
        RunSeconds(seconds);
        services.ads.Close();
        RunSeconds(1);
    }
    // Raises the reward event by hand, so a test can deliver it late or twice, independently of
    // how long the ad was watched.
    void ReportReward() { services.ads.Events(AdFormat::Rewarded).ReceivedReward.Raise("unit", {"reward", 1}); }
    std::vector<std::string> Funnel() { return Sent({"result"}); }

    int calls = 0;
};

TEST_F(AdsController, ShowsAnInterstitialFromFifteenSecondsOfPlay) {
    StartAds();
    // The 14.9 s stay below the limit of 15, and the 5 s after them pass with the timer stopped.
    // The request therefore runs its action at once and sends no event.
    Play(14.9);
    RunSeconds(5);
    RequestInterstitial();
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(Funnel(), IsEmpty());

    Play(0.1);
    RequestInterstitial();
    ASSERT_TRUE(services.ads.OnScreen());
    // A time scale of 0 would hold up a wait in game time forever; the action must still come 0.15
    // s after the closing, between the two steps of 0.1 s.
    Time::SetScale(0);
    services.ads.Close();
    RunSeconds(0.1);
    EXPECT_EQ(calls, 1);
    RunSeconds(0.1);
    EXPECT_EQ(calls, 2) << "0.15 s of real time after the ad";
    EXPECT_THAT(Sent({"ab_group", "ad_type", "placement", "result", "connection"}),
                ElementsAre("video_ads_available undefined interstitial win_screen success 1",
                            "video_ads_started undefined interstitial win_screen start 1",
                            "video_ads_watch undefined interstitial win_screen watched 1"));

    RequestInterstitial();
    EXPECT_EQ(calls, 3) << "the play time starts again";
}

TEST_F(AdsController, GoesOnExactlyOnceWhateverGoesWrong) {
    StartAds();
    for (const char* fault : {R"({"ads": {"interstitial": "fail-to-show", "rewarded": "fail-to-show"}})",
                              R"({"ads": {"interstitial": "no-fill", "rewarded": "no-fill"}})",
                              R"({"ads": {"interstitial": "fill", "rewarded": "fill"}, "online": false})"}) {
        SCOPED_TRACE(fault);
        calls = 0;
        Configure(fault);
        // Each round needs its own 15 s, since without them the interstitial would be skipped
        // before it could meet the fault.
        Play(15);
        RequestInterstitial();
        RunSeconds(2);
        RequestRewarded();
        RunSeconds(5);
        EXPECT_EQ(calls, 1) << "the interstitial's action, and no reward";
        EXPECT_FALSE(ads.IsRewardedPlaying());
        EXPECT_FALSE(Audio::IsMuted());
        // A missing ad is reported at most once a minute. Without this pause the third round would
        // follow the second after 22 s and its not_available events would be held back.
        RunSeconds(60);
    }
    EXPECT_THAT(
        Sent({"ad_type", "result", "connection"}),
        ElementsAre("video_ads_available interstitial success 1", "video_ads_started interstitial start 1",
                    "video_ads_available rewarded success 1", "video_ads_started rewarded start 1",
                    "video_ads_available interstitial not_available 1", "video_ads_available rewarded not_available 1",
                    "video_ads_available interstitial not_available 0",
                    "video_ads_available rewarded not_available 0"));
}

TEST_F(AdsController, PaysOnceForARewardBeforeOrAfterTheDismissal) {
    StartAds();
    // These 15 s would permit an interstitial, which gives the last check its meaning: the
    // rewarded ads must have used them up.
    Play(15);
    RequestRewarded();
    EXPECT_TRUE(Audio::IsMuted());
    // After 3 s the simulated ad has already given its reward, so the one reported next is a
    // duplicate and must not pay again.
    CloseAfter(3);
    ReportReward();
    EXPECT_EQ(calls, 1);
    EXPECT_GT(saves, 0);
    EXPECT_THAT(Sent({"placement", "result"}),
                ElementsAre("video_ads_available get_gems success", "video_ads_started get_gems start",
                            "video_ads_watch get_gems watched", "ad_rewarded core_gems"));

    RequestRewarded();
    CloseAfter(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Audio::IsMuted()) << "closing early gives the sound back";
    // Closed after 1 s, the ad first counts as canceled. The late reward then adds the watched
    // event and pays, and its repetition changes nothing.
    ReportReward();
    ReportReward();
    EXPECT_EQ(calls, 2);
    EXPECT_THAT(Funnel(), ElementsAre("video_ads_available success", "video_ads_started start",
                                      "video_ads_watch canceled", "video_ads_watch watched", "ad_rewarded"));

    RequestInterstitial();
    EXPECT_FALSE(services.ads.OnScreen()) << "a rewarded ad also restarts the play time";
}

TEST_F(AdsController, ReportsAClickInPlaceOfTheEndAndStillPays) {
    StartAds();
    // No play time comes first, because the 15 s limit applies to interstitials and not to
    // rewarded ads.
    RequestRewarded();
    services.ads.Click(AdFormat::Rewarded);
    CloseAfter(3);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(Funnel(), ElementsAre("video_ads_available success", "video_ads_started start",
                                      "video_ads_watch clicked", "ad_rewarded"));
}

TEST_F(AdsController, KeepsPlayingWhenTheNextAdFailsToLoad) {
    StartAds();
    RequestRewarded();
    // The fault is set while an ad is on screen, so a failed load of the following one must not be
    // taken for the end of the current one.
    Configure(R"({"ads": {"rewarded": "no-fill"}})");
    RunSeconds(3);
    EXPECT_TRUE(ads.IsRewardedPlaying());
    CloseAfter(0);
    EXPECT_FALSE(ads.IsRewardedPlaying());
}

TEST_F(AdsController, ReportsAMissingAdOnceAMinuteOrAgainAfterASuccess) {
    // Takes the ads away for a single request, restores them and counts the reports from that
    // request. Reading the funnel also empties it for the next call.
    const auto missingReports = [this] {
        Configure(R"({"ads": {"rewarded": "no-fill"}})");
        RequestRewarded();
        Configure(R"({"ads": {"rewarded": "fill"}})");
        return std::ranges::count(Funnel(), "video_ads_available not_available");
    };
    StartAds();
    EXPECT_EQ(missingReports(), 1);
    RunSeconds(59);
    EXPECT_EQ(missingReports(), 0);
    // The minute runs from the last report sent: 59 + 2 = 61 s, although the request that was held
    // back is only 2 s old.
    RunSeconds(2);
    EXPECT_EQ(missingReports(), 1);
    RequestRewarded();
    CloseAfter(0);
    EXPECT_EQ(missingReports(), 1);
}

TEST_F(AdsController, BacksOffAfterFailedLoadsAndStartsOverAfterASuccess) {
    std::map<AdFormat, std::vector<double>> gaps;
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
        // Each format gets its own copy of last, and -1 means no failure so far, so the first
        // failure sets the start and adds no gap.
        services.ads.Events(format).LoadFailed.Subscribe(&owner, [&gaps, format, last = -1.0](auto, auto) mutable {
            if (last >= 0) gaps[format].push_back(Time::Now() - last);
            last = Time::Now();
        });
    }
    int loads = 0;
    ads.OnRewardedLoaded.Subscribe(&owner, [&] { ++loads; });
    Configure(R"({"online": false, "latency": 0})");
    StartAds();
    // The waits double up to 32 s and 2 + 4 + 8 + 16 + 32 + 32 = 94, so 95 s hold exactly six
    // gaps. Banners retry at a steady 5 s.
    RunSeconds(95);
    const std::vector<double> backOff = {2, 4, 8, 16, 32, 32};
    EXPECT_THAT(gaps[AdFormat::Interstitial], Pointwise(DoubleNear(0.05), backOff));
    EXPECT_THAT(gaps[AdFormat::Rewarded], Pointwise(DoubleNear(0.05), backOff));
    EXPECT_THAT(gaps[AdFormat::Banner], testing::AllOf(testing::SizeIs(18), testing::Each(DoubleNear(5, 0.05))));
    EXPECT_FALSE(ads.BannerEnabled());

    Configure(R"({"online": true})");
    // The longest wait is 32 s, so each format tries again at least once in this time.
    RunSeconds(32);
    EXPECT_TRUE(ads.BannerEnabled());
    EXPECT_EQ(loads, 1);
    RequestRewarded();
    Configure(R"({"online": false})");
    // Room for a failed load and one retry. The newest gap is 2 s instead of 32 because the
    // successful load reset the waiting time.
    RunSeconds(3);
    EXPECT_NEAR(gaps[AdFormat::Rewarded].back(), 2, 0.05);
}

TEST_F(AdsController, PutsABackdropBehindTheBanner) {
    Image& backdrop = *Instantiate(Template("ui/banner_backdrop")).FindInChildren<Image>();
    RunFrames(2);
    EXPECT_FALSE(backdrop.IsEnabled());
    StartAds();
    EXPECT_TRUE(backdrop.IsEnabled());
    EXPECT_NEAR(backdrop.Transform().ScreenRect().max.y, 132, 0.01);

    // The sizes fit Android's base of 160 dpi: 320 by 50 times 420/160 is 840 by 131.25, given as
    // 131, and 728 by 90 times 2 is 1456 by 180. A dpi of 0 gives an empty size.
    EXPECT_EQ(BannerPixelSize({1080, 1920}, 420), glm::ivec2(840, 131));
    EXPECT_EQ(BannerPixelSize({1600, 2560}, 320), glm::ivec2(1456, 180));
    EXPECT_EQ(BannerPixelSize({1080, 1920}, 0), glm::ivec2(0, 0));
}

TEST_F(AdsController, MakesRoomForATopBanner) {
    Screen::SetSize(1536, 2048);
    Screen::SetSafeArea({{0, 40}, {1536, 2048}});
    auto& space = *support::Build(R"({"Canvas": {}, "children": [{"BannerSpaceMaker": {"safeAreaHeight": 25}}]})")
                       .FindInChildren<BannerSpaceMaker>();
    RunFrames(1);
    space.ApplyTopBannerSpace();
    // The offset is negative because the top edge moves down, by the 25 from the JSON on top of
    // 140, so 165 in all.
    EXPECT_NEAR(space.Transform().OffsetMax().y, -(140 + 25), 0.01);
    space.ResetBannerSpace();
    EXPECT_NEAR(space.Transform().OffsetMax().y, 0, 0.01);
}

}  // namespace
}  // namespace game
