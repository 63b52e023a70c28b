#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/on_screen.h"
#include "support/web_server.h"

namespace {

using namespace support;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using namespace std::string_literals;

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

// A player in Germany, where a list that fails to read must not stand in for the shipped one.
TEST(ConsentScenario, ACountryListWithAnyEntryThatIsNoCodeIsRefusedWhole) {
    for (const std::string& list : {"\xff\xfe,\xc3\x28,d\xe9,at"s, "at,d\0e"s, "at,\x1b[2J"s, "at, us"s}) {
        SCOPED_TRACE(Json(list).dump(-1, ' ', true, Json::error_handler_t::replace));
        const TemporaryFolder folder;
        const Server geoIp(Answering(Reply("200 OK", R"({"country_code": "de"})")));
        const Server countries(Answering(Reply("200 OK", list)));
        folder.Write("services.json",
                     Json{{"consent", {{"geoIpUrl", geoIp.Url()}, {"countriesUrl", countries.Url()}}}}.dump());
        ProcessPlayer player(folder.Path());
        player.Click("_acceptButton");
        const bool blanksAroundCodes = list == "at, us";
        if (blanksAroundCodes) {
            StartUnasked(player);
        } else {
            AwaitForm(player);
            player.Click("consentNoneBtn");
            player.ReachMenu();
        }
        EXPECT_EQ(player.Quit(), 0);
        const Json stored = Json::parse(std::ifstream(folder.Path() / "preferences.json"));
        EXPECT_EQ(stored.value("CMP_CountryCodes", ""), blanksAroundCodes ? "at,us" : "");
    }
}

// Clear-screen and title sequences, invalid UTF-8 and a NUL, in an answer that is no JSON.
TEST(ConsentScenario, AServersBytesReachTheLogAsPrintableTextOnly) {
    const TemporaryFolder folder;
    const Server geoIp(Answering(Reply("200 OK", "\x1b[2J\x1b]0;owned\x07\xff\xfe<\0>end"s)));
    folder.Write("services.json", Json{{"consent", {{"geoIpUrl", geoIp.Url()}}}}.dump());
    const std::filesystem::path log = folder.Path() / "game.log";
    {
        playtest::ChildGame player(std::filesystem::read_symlink("/proc/self/exe").replace_filename("playtest"),
                                   folder.Path(), {"--locale", "en-US"}, log);
        player.Click("_acceptButton");
        StartUnasked(player);
        EXPECT_EQ(player.Quit(), 0);
    }
    std::stringstream text;
    text << std::ifstream(log).rdbuf();
    std::string line;
    for (std::string each; std::getline(text, each);)
        if (each.find("bodyPreview=") != std::string::npos) line = each;
    EXPECT_THAT(line, HasSubstr(R"(bodyPreview=\x1b[2J\x1b]0;owned\x07\xff\xfe<\x00>end)"));
    EXPECT_TRUE(std::ranges::all_of(line, [](char c) { return c >= ' ' && c <= '~'; })) << line;
    EXPECT_EQ(text.str().find('\x1b'), std::string::npos);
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
// and with nobody to ask, that look-up costs no frame either.
TEST(ConsentScenario, AReturningPlayersLevelIsBuiltAsSoonAsTheServicesHaveAnswered) {
    for (const char* locale : {"en-US", "en"}) {
        const TemporaryFolder folder;
        folder.Write("services.json", R"({"latency": 0})");
        ProcessPlayer(folder.Path(), {"--locale", locale}).ReachMenu();
        ProcessPlayer player(folder.Path(), {"--locale", locale});
        int frame = 0;
        while (player.State()["flow"] == "Loading" && frame < 20) {
            player.Do("frames 1");
            ++frame;
        }
        EXPECT_EQ(frame, 4) << locale;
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
