/*
 * Plays the consent flow from start to verdict against a scripted consent service, a recording
 * analytics service and real local web servers. A test sets up the preferences and the script,
 * then Run serves the two endpoints, Begin builds a fresh manager, and frames pass until the
 * manager reports its end. Preferences, the scripted service and the recorded signals outlive each
 * manager, so several runs in one test act like successive starts of the game. Forget is what
 * wipes that shared state between unrelated cases.
 */
#include <gmock/gmock.h>

#include "consent/user_consent_manager.h"
#include "consent/window/gdpr_window_controller.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "support/services_test.h"
#include "support/web_server.h"

namespace consent {
namespace {

using namespace platform;
using namespace support;
using engine::Engine;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr auto kGranted = ConsentSignals::All(true);
constexpr auto kDenied = ConsentSignals::All(false);

// A consent service that answers what the test wants; its form refuses everything at once.
struct ScriptedSdk : IConsentSdk {
    void UpdateConsentInfo(Done done) override {
        ++updates;
        // With answers off, done is never called, which leaves the caller waiting; fails is
        // different, as it answers at once with an error.
        if (answers) done(fails ? std::optional(FormError{"broken"}) : std::nullopt);
    }
    ConsentStatus Status() const override { return status; }
    PrivacyOptionsRequirement PrivacyOptionsStatus() const override { return PrivacyOptionsRequirement::Required; }
    void Reset() override { status = ConsentStatus::Unknown; }
    void LoadForm(Done done) override {
        if (loads) done(std::nullopt);
    }
    void ShowForm(Done done) override {
        ++forms;
        // The refusal is written before done is called, so the caller already finds the new
        // purposes and status when it is told.
        preferences->SetString(kPurposeConsentsKey, "0000");
        status = statusAfterForm;
        done(std::nullopt);
    }
    void ShowPrivacyOptionsForm(Done done) override {
        // A held form counts as shown but changes neither the preferences nor the status; a test
        // ends it by calling heldForm.
        if (!holdsForm) return ShowForm(done);
        ++forms;
        heldForm = std::move(done);
    }

    IPreferences* preferences = nullptr;
    ConsentStatus status = ConsentStatus::Required;
    ConsentStatus statusAfterForm = ConsentStatus::Obtained;
    bool answers = true, fails = false, loads = true, holdsForm = false;
    Done heldForm;  // the privacy options form stays open until the test answers it
    int updates = 0, forms = 0;
};

struct Analytics : IAnalyticsSdk {
    void SetConsent(const ConsentSignals& signals) override {
        // Refuses signals until the real clock reads startsAt, and records nothing for a refused
        // call. With startsAt at 0 it accepts from the beginning.
        if (engine::Time::RealNow() < startsAt) throw AnalyticsNotStarted();
        told.push_back(signals);
    }
    void CheckDependencies(std::function<void(DependencyStatus)>) override {}
    void SetSessionTimeout(std::chrono::seconds) override {}
    void SetCollectionEnabled(bool) override {}
    void LogEvent(std::string_view, const EventParams&) override {}
    void SetUserProperty(std::string_view, std::string_view) override {}
    engine::Event<const std::string&>& OnMessagingToken() override { return token; }

    double startsAt = 0;
    std::vector<ConsentSignals> told;
    engine::Event<const std::string&> token;
};

class ConsentFlow : public ServicesTest {
protected:
    ConsentFlow() { Forget(); }

    void Forget() {
        preferences.DeleteAll();
        // Marks the terms as accepted, so a flow goes on without their window. A test that wants
        // the window deletes the preferences again.
        preferences.SetString("constpver", "1.0");
        sdk = {};
        // The assignment above also cleared this pointer, and ShowForm writes through it.
        sdk.preferences = &preferences;
        analytics.told.clear();
    }

    // One start of the game, with each endpoint served once by a real server. Ends the test unless the flow ends.
    void Run(std::function<void(int)> geoIp, std::function<void(int)> countries = Answering(Reply("404 No", ""))) {
        // The servers are locals, so they stay up until the flow has ended and the extra frames
        // have passed.
        const Server geoIpServer(geoIp), countriesServer(countries);
        endpoints = {geoIpServer.Url(), countriesServer.Url()};
        Begin();
        // The virtual limit is 3600 frames, a minute at 60 frames a second. Real sleeping is
        // limited to the first 400 frames, at most about two seconds, so a stalled server doesn't
        // hold up the test for long.
        for (int frame = 0; frame < 60 * 60 && ended == 0; ++frame) {
            // A server that answers gets real time to do so; one that stalls runs out the virtual clock.
            if (frame < 400 && services.http.IsBusy()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            RunFrames(1);
        }
        // The extra frames give a second, unwanted end the chance to show up in the count.
        RunFrames(5);
        ASSERT_EQ(ended, 1);
    }

    void Begin() {
        ended = 0;
        // The previous manager is destroyed before the new one is built, so nothing carries over
        // except what the preferences and the services hold.
        manager.emplace(preferences, sdk, scope.Get<IDevice>(), scope.Get<IHttpClient>(), endpoints, &analytics);
        manager->StartFlow([this] { ++ended; });
    }

    static std::function<void(int)> Says(const std::string& body) { return Answering(Reply("200 OK", body)); }
    static std::function<void(int)> From(const std::string& country) {
        return Says(R"({"country_code": ")" + country + "\"}");
    }
    static GDPRWindowController* Window() { return Engine::CurrentScene().Find<GDPRWindowController>(); }

    ScriptedSdk sdk;
    Analytics analytics;
    ConsentEndpoints endpoints;
    // Declared after the services and endpoints it is given, so it is destroyed before them.
    std::optional<UserConsentManager> manager;
    int ended = 0;
};

// The clock of these tests stands at 03/01/2027 09:00:00. An answer from 02/20 is nine days old
// and still counts, while one from 01/30 is exactly 30 days old and is asked for again. The
// country " DE " must match despite its blanks and capitals. Where the service fails and no
// earlier answer exists, analytics is told nothing; a stored refusal is passed on even when the
// service stays silent or the player is now elsewhere.
TEST_F(ConsentFlow, TheVerdictFollowsTheRegionTheLastAnswerAndTheService) {
    using enum ConsentStatus;
    const struct {
        const char *what, *country, *answered;
        std::function<void(ScriptedSdk&)> script;
        ConsentStatus status;
        bool error;
        int forms;
        std::vector<ConsentSignals> told;
    } cases[] = {
        {"not listed", "us", "", {}, NotRequired, false, 0, {kGranted}},
        {"required", " DE ", "", {}, Obtained, false, 1, {kDenied}},
        {"service says obtained", "de", "", [](auto& s) { s.status = Obtained; }, Obtained, false, 1, {kDenied}},
        {"service says not required", "de", "", [](auto& s) { s.status = NotRequired; }, Obtained, false, 1, {kDenied}},
        {"service does not know", "de", "", [](auto& s) { s.status = Unknown; }, Unknown, true, 0, {}},
        {"service fails", "de", "", [](auto& s) { s.fails = true; }, Unknown, true, 0, {}},
        {"form never loads", "de", "", [](auto& s) { s.loads = false; }, Required, true, 0, {}},
        {"form closed unanswered",
         "de",
         "",
         [](auto& s) { s.statusAfterForm = Required; },
         Required,
         false,
         1,
         {kDenied}},
        {"answered lately",
         "us",
         "02/20/2027 09:00:00",
         [](auto& s) { s.answers = false; },
         Obtained,
         true,
         0,
         {kDenied}},
        {"answered 30 days ago", "de", "01/30/2027 09:00:00", {}, Obtained, false, 1, {kDenied}},
        {"refused long ago, elsewhere now", "us", "01/01/2026 09:00:00", {}, NotRequired, false, 0, {kDenied}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Forget();
        if (*c.answered) {
            // The two keys together make up an earlier answer: when it was given, and a refusal of
            // all purposes.
            preferences.SetString("conscmp", c.answered);
            preferences.SetString(kPurposeConsentsKey, "0000");
        }
        if (c.script) c.script(sdk);
        Run(From(c.country));
        EXPECT_EQ(manager->Context().CmpConsentStatus, c.status);
        EXPECT_EQ(manager->Context().CmpInitializationError, c.error);
        EXPECT_EQ(sdk.forms, c.forms);
        EXPECT_EQ(analytics.told, c.told);
        EXPECT_EQ(manager->NeedShowCmpButton(), c.status == Obtained && !c.error);
        // Messages are accepted just in the cases that expect an error.
        EXPECT_TRUE(errors.Take().empty() || c.error);
    }
}

// After one good run come five broken ones, each 31 days later, so that the stored country and
// list are due for renewal and the last consent answer has expired. The form must appear all six
// times, which it does only while jp and the stored list still hold.
TEST_F(ConsentFlow, ABrokenEndpointLeavesTheLastGoodAnswersInUse) {
    Run(From("JP"), Says(" us, JP ,\n"));
    EXPECT_EQ(preferences.GetString("CMP_CountryCodes"), "us,jp");
    const std::function<void(int)> broken[] = {StallUntilHungUp, Answering(Reply("500 Oops", "de")), Says(" "),
                                               Says("{}"), Says("<html>Log in, or, go</html>")};
    for (const auto& serve : broken) {
        engine::Time::SkipRealTime(31 * 86'400);
        Run(serve, serve);
    }
    EXPECT_EQ(sdk.forms, 6);
    // The stall, the status 500 and the blank body pass without a message. The empty object and
    // the login page each give one.
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("GeoIP missing country_code"), HasSubstr("no JSON object")));
}

TEST_F(ConsentFlow, TheServersAreAskedOnceADayAndOfflineNothingIsWaitedFor) {
    Run(From("us"), Says("de"));
    // If one endpoint alone were asked again, country and list would match, de with de or us with
    // us, and the consent service would be called.
    Run(From("de"), Says("us"));
    EXPECT_EQ(sdk.updates, 0);
    engine::Time::SkipRealTime(86'400);
    Configure(R"({"online": false})");
    const int before = engine::Time::Frame();
    Run(From("de"));
    // The limit includes the five frames that Run adds after the end, so the flow itself must take
    // fewer than ten.
    EXPECT_LT(engine::Time::Frame() - before, 15);
    Configure(R"({"online": true})");
    // The offline start must not use up the day's request: the country has to change from us to de
    // now, while the list from the first run still applies because the countries endpoint answers
    // 404.
    Run(From("de"));
    EXPECT_EQ(sdk.forms, 1);
}

TEST_F(ConsentFlow, OnlyTheButtonAcceptsTheTermsAndANewVersionAsksAgain) {
    preferences.DeleteAll();
    Begin();
    // Destroying the window ends the flow but must leave no trace of acceptance, so that the next
    // start asks again.
    Window()->Object().Destroy();
    RunFrames(5);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(preferences.HasKey("cons") || preferences.HasKey("constpver"));

    Begin();
    EXPECT_FALSE(manager->CloseGdprInGameUI());
    Window()->Close();
    RunFrames(5);
    EXPECT_TRUE(manager->GdprConsent());
    Begin();
    EXPECT_FALSE(Window());

    // Changes the loaded settings themselves, so the manager built next sees a terms version that
    // differs from the accepted one.
    engine::Assets::Load<UserConsentSettings>("UserConsentSettings")->TermsPrivacyVersion = {{1, 1}};
    Begin();
    EXPECT_TRUE(Window());
}

TEST_F(ConsentFlow, TheSettingsOpenOneFormAtATimeAndHideTheButtonAfterAFailure) {
    preferences.SetString("conscmp", "02/27/2027 09:00:00");
    // The flow isn't started here: a recent stored answer is enough for the button to be offered.
    manager.emplace(preferences, sdk, scope.Get<IDevice>(), scope.Get<IHttpClient>(), endpoints, &analytics);
    EXPECT_TRUE(manager->NeedShowCmpButton());

    sdk.holdsForm = true;
    manager->ShowCmpFromSettings();
    RunFrames(2);
    // The first form is still open, so this second request must not open another.
    manager->ShowCmpFromSettings();
    RunFrames(2);
    EXPECT_EQ(sdk.forms, 1);
    sdk.heldForm(std::nullopt);
    RunFrames(2);
    EXPECT_EQ(preferences.GetString("conscmp"), "03/01/2027 09:00:00") << "the answer's time";

    sdk.loads = false;
    manager->ShowCmpFromSettings();
    // The form never loads now, and 21 seconds are enough for the manager to give up by itself.
    RunSeconds(21);
    EXPECT_TRUE(manager->Context().CmpInitializationError);
    EXPECT_FALSE(manager->NeedShowCmpButton());
    EXPECT_THAT(errors.Take(), ElementsAre(HasSubstr("Settings CMP form load timed out.")));
}

TEST_F(ConsentFlow, TheNewestSignalsReachAnAnalyticsServiceThatStartsLate) {
    AnalyticsConsentManager signals(preferences, &analytics);
    analytics.startsAt = 2.5;
    // Both signals are set before the service starts. The later one replaces the earlier, so a
    // single set arrives once 2.5 seconds have passed.
    signals.SetConsent(true);
    preferences.SetString(kPurposeConsentsKey, "1");
    signals.ApplyConsentFromCmp();
    RunSeconds(5);
    EXPECT_THAT(analytics.told, ElementsAre(ConsentSignals{true, true, true, false}));

    // This is a reading of the clock, not a delay. The 80 seconds below run past it, yet nothing
    // more arrives, so the attempts must have stopped before then.
    analytics.startsAt = 70;
    signals.SetConsent(true);
    RunSeconds(80);
    EXPECT_EQ(analytics.told.size(), 1u);
}

// The lists break the rules in turn: a step is missing or stands in the wrong place. In the last
// one the prewarmed step counts as the ATT step and so may not come before CMP.
TEST(UserConsentSettings, RefusesStepsOutOfOrder) {
    using enum EStep;
    const struct {
        std::vector<EStep> steps;
        const char* error;
    } cases[] = {
        {{CmpStep, AttStep}, "GDPR step is required!"},
        {{CmpStep, GdprStep, AttStep}, "GDPR step should be first!"},
        {{GdprStep, AttStep}, "CMP step is required!"},
        {{GdprStep, CmpStep}, "ATT step is required"},
        {{GdprStep, PrewarmedAttStep, CmpStep}, "ATT step should be after CMP step!"},
    };
    for (const auto& c : cases) {
        UserConsentSettings settings;
        settings.steps = c.steps;
        EXPECT_THAT([&] { settings.CheckSteps(); }, testing::ThrowsMessage<std::logic_error>(HasSubstr(c.error)));
    }
}

}  // namespace
}  // namespace consent
