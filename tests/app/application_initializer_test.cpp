/*
 * Runs ApplicationInitializer's start-up and checks its order and what it survives. Controllers
 * plays both the consent flow and analytics and notes their calls in one list, so a test can
 * compare the sequence directly. The start halts at the consent flow until the test calls
 * finishConsent; after that it waits for the remote configuration, though not for ever, before it
 * reports completion.
 */
#include "app/startup/application_initializer.h"

#include <gmock/gmock.h>

#include "app/identity/application_identity.h"
#include "app/static_data_service.h"
#include "consent/i_consent_flow.h"
#include "game/data/i_analytics_controller.h"
#include "game/data/i_attribution_controller.h"
#include "game/progression/notifications/notification_service.h"
#include "support/save_fixture.h"

namespace app {
namespace {

using namespace game;
using support::RunSeconds;
using testing::ElementsAre;

// Stands where the consent flow and the controllers do, and notes the order of the calls.
struct Controllers : Tracked, consent::IConsentFlow, IAnalyticsController {
    void StartFlow(Action onFlowFinished) override {
        calls.push_back("consent flow");
        // The callback is kept, not called, so consent stays open for as long as a test wants.
        finishConsent = std::move(onFlowFinished);
    }
    bool GdprConsent() const override { return false; }

    void Init() override {
        calls.push_back("analytics");
        // The call is noted before the throw, so the list shows that analytics was reached
        // although it failed. The tests that finish consent also take the error this leaves.
        throw std::runtime_error("analytics is broken");
    }
    void SetConsent(bool consent) override { calls.push_back(consent ? "granted" : "refused"); }
    bool RemoteConfigFetched() const override { return fetched; }

    MOCK_METHOD(std::optional<float>, RemoteFloat, (const std::string&), (const, override));
    MOCK_METHOD(void, OnEndlessBlockReachedEvent, (const std::string&, const std::string&, float, int), (override));
    MOCK_METHOD(void, OnEndlessLifeLostEvent, (const std::string&, const std::string&, float, float, int, int),
                (override));
    MOCK_METHOD(void, OnEndlessMilestoneRewardEvent, (EMilestoneRewardType, int), (override));
    MOCK_METHOD(void, SkinUnlockEvent, (const BottleStateData&, const std::string&, const std::string&), (override));
    MOCK_METHOD(void, LevelTry, (bool), (override));

    std::vector<std::string> calls;
    Action finishConsent;
    bool fetched = false;
};

struct Attribution : Tracked, IAttributionController {
    MOCK_METHOD(void, Init, (), (override));
};

class ApplicationInitializerTest : public support::SaveTest {
protected:
    ApplicationInitializerTest() {
        scope.BindInstance<IGameDataService>(gameData);
        scope.BindInstance<IPlatformAuthService>(auth);
        scope.BindInstance(coordinator);
        scope.BindInstance(playtime);
        scope.BindInstance<IOverlayService>(overlays);
        scope.BindInstance<consent::IConsentFlow>(controllers);
        scope.Bind<IStaticDataService, StaticDataService>();
        scope.Bind<NotificationService>();
        scope.Bind<ApplicationIdentity>();
        scope.Bind<ApplicationInitializer>();
        // Analytics is reached through a static Instance and not through the scope, so it is set
        // apart from the bindings.
        IAnalyticsController::Instance = controllers;
    }

    void Init() {
        scope.Get<ApplicationInitializer>().Init([this] { ++completions; });
    }

    Controllers controllers;
    int completions = 0;
};

TEST_F(ApplicationInitializerTest, WaitsForConsentAndGoesOnPastFailuresAndAMissingRemoteConfiguration) {
    Attribution attribution;
    IAttributionController::Instance = attribution;
    FailCloud({Operation::Open});
    Init();
    // Half a minute without an answer to the consent flow: the failed cloud sync has been shown
    // and passed over, yet the list holds one call.
    RunSeconds(30);
    EXPECT_THAT(overlays.messages, ElementsAre("Failed to sync progress. Try again in Settings."));
    EXPECT_EQ(gameData.AchievementService().LastPlatformUserId(), "local");
    ASSERT_THAT(controllers.calls, ElementsAre("consent flow"));

    // Set only now, so that it takes a call after the consent flow to meet it.
    EXPECT_CALL(attribution, Init());
    controllers.finishConsent();
    // `fetched` stays false, so this measures the longest wait for the remote configuration:
    // completion is still missing after 5.4 seconds and there by 5.9.
    RunSeconds(5.4);
    EXPECT_THAT(controllers.calls, ElementsAre("consent flow", "refused", "analytics"));
    EXPECT_THAT(errors.Take(), ElementsAre(testing::HasSubstr("analytics is broken")));
    EXPECT_FALSE(gameData.Consent().AdvertisingConsent());
    EXPECT_FALSE(gameData.Consent().AnalyticsConsent());
    EXPECT_EQ(completions, 0);
    RunSeconds(0.5);
    EXPECT_EQ(completions, 1);

    // A second Init completes at once, with no time passing, and repeats none of the three calls.
    Init();
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(controllers.calls.size(), 3u);
}

TEST_F(ApplicationInitializerTest, FinishesAsSoonAsTheRemoteConfigurationIsThere) {
    controllers.fetched = true;
    Init();
    RunSeconds(1);
    controllers.finishConsent();
    // Half a second is enough here, against more than 5.4 when the configuration never arrives.
    RunSeconds(0.5);
    EXPECT_EQ(completions, 1);
    errors.Take();
}

TEST_F(ApplicationInitializerTest, AStartThatCannotGoOnSaysSo) {
    // The settings get a field that the error has to name. Unlike a failed sync or broken
    // analytics, this stops the start: the overlay shows an error and completion is not reported.
    Assets::Provide(StaticDataAssetPath::SettingsStaticDataPath, R"({"type": "SettingsStaticData", "oops": 1})");
    Init();
    RunSeconds(1);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(overlays.error.empty());
    EXPECT_THAT(errors.Take(), ElementsAre(testing::HasSubstr("oops")));
}

}  // namespace
}  // namespace app
