#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "support/on_screen.h"
#include "support/web_server.h"

namespace {

using namespace support;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

Json Signals(const char* status) {
    return {{"AnalyticsStorage", status}, {"AdStorage", status}, {"AdUserData", status}, {"AdPersonalization", status}};
}

// The look-up of the country takes real time, so the game's clock is held back.
void AwaitForm(Player& player) {
    player.WaitUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return player.Sees("consentNoneBtn");
    });
}

// Accepts the terms and refuses the form that follows them.
void RefuseTheForm(Player& player) {
    player.Click("_acceptButton");
    AwaitForm(player);
    EXPECT_EQ(player.State()["flow"], "Loading");
    player.Do("events");
    player.Click("consentNoneBtn");
    player.ReachMenu();
    const std::vector<Json> told = TakeEvents(player, "consent");
    EXPECT_THAT(told, Not(IsEmpty()));
    EXPECT_THAT(told, Each(Signals("Denied")));
}

void RefuseAtTheFirstStart(const TemporaryFolder& folder) {
    const Server geoIp(Answering(Reply("200 OK", R"({"country_code": "DE"})")));
    folder.Write("services.json", Json{{"consent", {{"geoIpUrl", geoIp.Url()}}}}.dump());
    ProcessPlayer player(folder.Path());
    RefuseTheForm(player);
}

// Answers nothing: the terms or the form would hold it up for good.
void StartUnasked(Player& player) {
    player.WaitUntil([&] { return player.State()["flow"] == "MainMenu" && player.State()["overlays"].empty(); }, 60);
}

TEST(ConsentScenario, ARefusalHoldsAcrossRestartsUntilTheSettingsChangeIt) {
    const TemporaryFolder folder;
    RefuseAtTheFirstStart(folder);
    {
        ProcessPlayer player(folder.Path());
        StartUnasked(player);
        const std::vector<Json> told = TakeEvents(player, "consent");
        EXPECT_THAT(told, Not(IsEmpty()));
        EXPECT_THAT(told, Each(Signals("Denied")));

        player.Click("settingsBtn");
        player.Click("cmpButton");
        player.Click("consentAllBtn");
        player.Click("_bigCloseButton");
        player.Do(R"(services {"online": false})");
        player.Click("settingsBtn");
        player.Wait(0.5);
        EXPECT_FALSE(player.Sees("cmpButton"));
        player.Do(R"(services {"online": true})");
    }
    ProcessPlayer player(folder.Path());
    StartUnasked(player);
    EXPECT_THAT(TakeEvents(player, "consent"), Contains(Signals("Granted")));
}

// Only the device's region decides: no address of the publisher is set.
TEST(ConsentScenario, APlayerInAListedCountryIsAskedAndCanAskAgainFromTheSettings) {
    const TemporaryFolder folder;
    ProcessPlayer player(folder.Path(), {"--locale", "de-DE"});
    RefuseTheForm(player);
    player.Click("settingsBtn");
    player.Click("cmpButton");
    player.WaitUntil([&] { return player.Sees("consentAllBtn"); });
    EXPECT_EQ(player.TextOf("dialogTitle"), "Datenschutzoptionen");
    player.Click("consentAllBtn");
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("consentAllBtn"));
    EXPECT_THAT(player.State()["popups"], ElementsAre("SettingsPopup"));
}

TEST(ConsentScenario, APlayerElsewhereIsNeverAsked) {
    const TemporaryFolder folder;
    ProcessPlayer player(folder.Path(), {"--locale", "en-US"});
    player.Click("_acceptButton");
    player.WaitUntil([&] { return player.State()["flow"] == "MainMenu"; }, 30);
    EXPECT_THAT(TakeEvents(player, "consent"), Contains(Signals("Granted")));
    player.Click("settingsBtn");
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("cmpButton"));
}

// A returning player whose services answer at once waits only for the answers themselves: a hand-over from one step
// of the start to the next costs no frame. A locale that names no country has the country looked up at every start,
// which is answered a frame later.
TEST(ConsentScenario, AReturningPlayersLevelIsBuiltAsSoonAsTheServicesHaveAnswered) {
    struct Case {
        const char* locale;
        int frames;
    };
    for (const auto& [locale, frames] : {Case{"en-US", 4}, Case{"en", 5}}) {
        const TemporaryFolder folder;
        folder.Write("services.json", R"({"latency": 0})");
        ProcessPlayer(folder.Path(), {"--locale", locale}).ReachMenu();
        ProcessPlayer player(folder.Path(), {"--locale", locale});
        int frame = 0;
        while (player.State()["flow"] == "Loading" && frame < 20) {
            player.Do("frames 1");
            ++frame;
        }
        EXPECT_EQ(frame, frames) << locale;
    }
}

// Under the terms its two seconds would run out unseen: it waits for them.
TEST(ConsentScenario, AFailedFirstSyncIsToldOnceTheTermsAreAccepted) {
    const char* const failure = "Failed to sync progress. Try again in Settings.";
    const TemporaryFolder folder;
    folder.Write("services.json", R"({"account": {"signIn": "auto"}, "cloud": {"fail": ["read"]}})");
    ProcessPlayer player(folder.Path(), {"--locale", "en-US"});
    player.WaitUntil([&] { return player.Sees("_acceptButton"); });
    player.Wait(3);
    player.Click("_acceptButton");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees(failure));
    EXPECT_EQ(player.Try("click dismissButton")["ok"], true);
    player.Wait(0.1);
    EXPECT_FALSE(player.Sees(failure));
}

TEST(ConsentScenario, TheSettingsShowThePolicyAndStayOpenUnderIt) {
    LocalPlayer player;
    player.ReachMenu();
    player.Click("settingsBtn");
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees("cmpButton")) << "this player was never shown the form";

    player.Click("policyButton");
    player.Click("_privacyButton");
    EXPECT_THAT(player.Do("events").dump(), testing::HasSubstr("/privacy"));
    player.Do("key escape");
    player.Wait(0.3);
    player.Click("_acceptButton");
    player.Wait(0.1);
    EXPECT_THAT(player.State()["popups"], ElementsAre("SettingsPopup"));
    player.Do("key escape");
    player.Wait(0.3);
    EXPECT_THAT(player.State()["popups"], IsEmpty());
}

}  // namespace
