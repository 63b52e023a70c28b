/*
 * Plays the endless run's board, the pop-ups and the choice between two saves by commands and
 * clicks, then checks the screen, the saved record and the events sent. A LocalPlayer runs inside
 * the test, so its scenarios can also read Time, Audio and the UI objects directly. A
 * ProcessPlayer is reached by commands and its data folder, which lets a scenario end the game and
 * start it again on the same files. SetARecord expects the menu to be reached already and leaves
 * the board open. Many waits are part of the check, since pop-ups close and pauses end by the
 * clock.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/ui/image.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_modes_service.h"
#include "game/data/i_leaderboard_service.h"
#include "game/ui/framework/base_popup.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/leaderboard/leaderboard_ui.h"
#include "game/ui/popups/rate_pop_up_android.h"
#include "support/on_screen.h"
#include "support/player.h"

namespace game {
namespace {

using playtest::Player;
using support::LocalPlayer;
using support::ProcessPlayer;
using support::TemporaryFolder;
using testing::ElementsAre;

// Seven days in seconds, 7 * 86400, enough to carry the game past the end of a board week.
constexpr const char* kAWeekAway = "background 604800";

void Back(Player& player) {
    player.Do("key escape");
    player.Wait(0.3);
}

// The pause comes before the text, so a pop-up opened by the caller's last click has 0.3 seconds
// to appear before the letters arrive.
void Type(Player& player, const std::string& text) {
    player.Wait(0.3);
    player.Do("type " + text);
}

Json Popups(Player& player) {
    return player.State()["popups"];
}

// What that sink has got since the events were last read.
std::vector<Json> Sent(Player& player, const std::string& sink) {
    std::vector<Json> events = player.Do("events")["events"];
    // Reading has already taken the events of the other sinks too, so what is dropped here is gone
    // for a later call that asks for another sink.
    std::erase_if(events, [&](const Json& event) { return event["sink"] != sink; });
    return events;
}

// Taps blindly through an endless run, which sets the week's first record, and goes on to the board that follows.
void SetARecord(Player& player) {
    player.Wait(1);
    player.Click("playBtn");
    const auto playOn = [&] {
        const Json state = player.State();
        // These controls come and go during a run. Try reports a missing one through "ok" instead
        // of failing the scenario.
        for (const char* control : {"noThanksBtn", "adCloseBtn", "_continueBtn"})
            player.Try(fmt::format("click {}", control));
        // The state was read before the clicks above, so a pass that began on the second chance
        // screen sends no tap, even if it has just declined the offer.
        if (state["screen"] != "SecondChanceScreen") player.Do("tap 900 400");
        player.Wait(0.25);
        // The board's timer alone is not enough: the flow must also be back at the menu, or the
        // callers' next clicks on the board and the menu could come too early.
        return player.Sees("resetTimerText") && player.State()["flow"] == "MainMenu";
    };
    player.WaitUntil(playOn);
    player.Wait(0.5);
}

TEST(BoardScenario, ANicknameIsRefusedAndAnotherAccepted) {
    LocalPlayer player;
    player.ReachMenu();
    SetARecord(player);
    player.Click("backBtn");

    player.Click("leaderboardBtn");
    player.Wait(0.5);
    // With nothing typed the button must refuse the click, so no empty nickname can be entered.
    EXPECT_EQ(player.Try("click okBtn")["ok"], false);
    player.Click("cancelBtn");
    EXPECT_FALSE(player.Sees("resetTimerText"));

    player.Click("leaderboardBtn");
    Type(player, "CRAP");
    player.Click("okBtn");
    // The refused name puts a second pop-up over the nickname one, which stays open beneath it.
    EXPECT_EQ(Popups(player).size(), 2u);
    // Letters typed while the upper pop-up shows must not reach the field below, which still reads
    // CRAP once the back key has closed the notice.
    Type(player, "behind");
    Back(player);
    EXPECT_EQ(player.TextOf("Typed"), "CRAP");
    // One backspace for each letter of CRAP, with a frame between them so that every press is
    // handled on its own.
    for (int letter = 0; letter < 4; ++letter) {
        player.Do("key backspace");
        player.Do("frames 1");
    }
    // Eleven characters go in and ten are kept, so the final 2 is lost. The limit counts
    // characters, not bytes: the nine Cyrillic letters alone take 18 bytes in UTF-8.
    Type(player, "Бутылочка12");
    player.Click("okBtn");
    player.Wait(0.5);
    EXPECT_EQ(player.Record()["LeaderboardNickname"], "Бутылочка1");
    EXPECT_EQ(player.TextOf("playerNameText"), "Бутылочка1");
}

TEST(BoardScenario, AWeekThatEndsUnderThePlayersEyesIsPaidOnce) {
    LocalPlayer player;
    player.ReachMenu();
    SetARecord(player);
    // Taken before the week ends, as the results must show the distance of the week that is over
    // and the gems are compared with this sum at the end.
    const Json before = player.Record();
    EXPECT_EQ(player.TextOf("playerNumberText"), "11");

    player.Do(kAWeekAway);
    player.Wait(1);
    EXPECT_EQ(player.TextOf("playerPosition"), "11.");
    EXPECT_EQ(player.TextOf("playerDistance"), fmt::format("{}m", before["EndlessModeRecord"].get<int>()));
    EXPECT_TRUE(player.Sees("+50"));
    // The first back key closes only the week's results and leaves the board open; the second
    // closes the board.
    Back(player);
    EXPECT_FALSE(player.Sees("tapToContinueBtn"));
    EXPECT_TRUE(player.Sees("resetTimerText"));
    Back(player);
    EXPECT_FALSE(player.Sees("resetTimerText"));

    // Another week passes without a new run. Gems must still be 50 above the start; a second
    // payment would make it 100.
    player.Do(kAWeekAway);
    player.Wait(1);
    EXPECT_EQ(player.Record()["Gems"], before["Gems"].get<int>() + 50);
}

TEST(BoardScenario, AWeekThatEndsWhileTheGameIsClosedIsPaidOnce) {
    // Declared outside the block so that the folder outlives the first game and both later starts
    // find its save.
    const TemporaryFolder data;
    int gems = 0;
    {
        ProcessPlayer player(data.Path());
        player.ReachMenu();
        SetARecord(player);
        player.Click("backBtn");
        player.Click("leaderboardBtn");
        Type(player, "Ada");
        player.Click("okBtn");
        gems = player.Record()["Gems"];
    }
    // Both starts happen at the same moment after the week's end. The first must show the results,
    // the second must not, and the gems are 50 up in both, not 100 in the second.
    for (const bool isNews : {true, false}) {
        ProcessPlayer player(data.Path(), {"--now", "2027-03-20T09:00:00Z"});
        player.ReachMenu();
        player.Click("leaderboardBtn");
        player.Wait(0.5);
        EXPECT_EQ(player.Sees("tapToContinueBtn"), isNews);
        EXPECT_EQ(player.Record()["Gems"], gems + 50);
        // The results are still open here in the first round, so the payment and the fact that it
        // was shown must be saved by then, without waiting for the player's tap.
        player.Kill();
    }
}

// A record from before the endless run was marked as played: the board has no rows yet, and a row without a name is
// nobody's, so opponents' growth of the day stays as it was.
TEST(BoardScenario, ARowWithoutANicknameMovesNoOpponent) {
    const TemporaryFolder data;
    {
        ProcessPlayer player(data.Path(), {"--now", "2027-03-01T09:00:00Z"});
        player.ReachMenu();
    }
    constexpr const char* kSaveKey = "GameDataService.GameDataDto_save_v001";
    // The record is a JSON text stored as a string inside the preferences, which is why it is
    // parsed twice here and dumped twice on the way back.
    Json preferences = Json::parse(data.Read("preferences.json"));
    Json record = Json::parse(preferences[kSaveKey].get<std::string>());
    const Json grown = {{"Maren", 4.5}};
    // The stored day is the one the second start plays in, 2 March, so the growth below counts as
    // today's and no change of day gives a reason to replace it. merge_patch leaves the other
    // fields of the record as the game wrote them.
    record.merge_patch({{"EndlessModeRecordEver", 60}, {"LastDayLeaderboard", "2027-03-02T00:00:00"}});
    for (int group = 1; group <= 5; ++group) record[fmt::format("EndlessOpponentResults{}", group)] = grown;
    preferences[kSaveKey] = record.dump();
    data.Write("preferences.json", preferences.dump());

    ProcessPlayer player(data.Path(), {"--now", "2027-03-02T09:00:00Z"});
    player.ReachMenu();
    player.Do("load normal 3");
    for (int wins = 0; wins < 2; ++wins) {
        ASSERT_EQ(player.Do("autoplay")["won"], true);
        player.WaitUntil([&] {
            for (const char* control : {"adCloseBtn", "GameOverUI"}) player.Try(fmt::format("click {}", control));
            player.Wait(0.3);
            return player.State()["flow"] == "MainMenu";
        });
    }
    const Json after = player.Record();
    // Guards the premise: if the wins marked the endless run as played, the checks below would no
    // longer cover a board without rows.
    ASSERT_EQ(after["EndlessModePlayed"], false);
    EXPECT_THAT(after["LastDayLeaderboard"].get<std::string>(), testing::StartsWith("2027-03-02T00:00:00"));
    for (int group = 1; group <= 5; ++group)
        EXPECT_EQ(after[fmt::format("EndlessOpponentResults{}", group)], grown) << "group " << group;
}

// R pays the week's reward and 1 to 5 move opponents on; one rule guards them all, so two stand for the rest.
TEST(BoardScenario, TheTestingKeysNeedDeveloperModeAndNoTextField) {
    // True if the key changed the gems or the opponents. Comparing both lets one helper serve the
    // reward key and the growth keys.
    const auto changes = [](Player& player, const char* key) {
        const Json before = player.Record();
        player.Do(fmt::format("key {}", key));
        player.Wait(0.2);
        const Json after = player.Record();
        return after["Gems"] != before["Gems"] || after["EndlessOpponents"] != before["EndlessOpponents"];
    };
    const TemporaryFolder data;
    // This game is still alive when the developer's one starts below, so it has a process of its
    // own.
    ProcessPlayer ordinary(data.Path());
    ordinary.ReachMenu();
    SetARecord(ordinary);
    EXPECT_FALSE(changes(ordinary, "r"));
    EXPECT_FALSE(changes(ordinary, "1"));

    LocalPlayer developer({.engine = {.developerMode = true}});
    developer.ReachMenu();
    SetARecord(developer);
    // The 1 goes first because R opens the week's results, which have to be tapped away before the
    // board can be left.
    EXPECT_TRUE(changes(developer, "1"));
    EXPECT_TRUE(changes(developer, "r"));
    developer.Click("tapToContinueBtn");
    developer.Click("backBtn");
    developer.Click("leaderboardBtn");
    developer.Wait(0.5);
    // The next two checks mean something only while the nickname field is open, so the scenario
    // stops here if it is not.
    ASSERT_THAT(Popups(developer), ElementsAre("NicknamePopup"));
    EXPECT_FALSE(changes(developer, "r"));
    EXPECT_FALSE(changes(developer, "1"));
}

constexpr const char* kNearMilestones = R"(services {"remoteConfig": {"endless_milestone_interval": 10}})";

// The bot would click the popup away, so it plays in a process of its own. Gives its taps as commands, by frame.
std::map<int, std::string> TapsToTheFirstMilestone() {
    const TemporaryFolder data;
    ProcessPlayer bot(data.Path());
    bot.Do(kNearMilestones);
    bot.ReachMenu();
    std::map<int, std::string> taps;
    // Each round plays towards a goal 10 m further, and the loop ends once the bot holds gems or
    // the goal would reach 200 m.
    for (int metres = 20; metres < 200 && bot.State()["gems"] == 0; metres += 10) {
        // A tap's frame counts from the start of its own autoplay call, so the frame at which the
        // call began is added. A call begun at frame 300 with a tap at 12 gives key 312, which the
        // other game can compare with Time::Frame().
        const int start = bot.State()["frame"];
        for (const Json run = bot.Do(fmt::format("autoplay {}", metres)); const Json& tap : run["taps"])
            taps[start + tap["frame"].get<int>()] = fmt::format("tap {} {}", tap["x"].dump(), tap["y"].dump());
    }
    return taps;
}

TEST(PopupScenario, AMilestonePausesTheRunUntilTwoSecondsAfterContinue) {
    const std::map<int, std::string> taps = TapsToTheFirstMilestone();
    LocalPlayer player;
    player.Do(kNearMilestones);
    player.ReachMenu();
    player.errors.Take();  // about the remote values that are left out
    // Replays the bot's taps on the very frames they were made and steps one frame at a time
    // between them. It stops when the milestone sets the time scale to 0, or when no tap is left
    // at or after the current frame, so a replay that misses the milestone still ends.
    while (Time::Scale() > 0 && taps.lower_bound(Time::Frame()) != taps.end())
        player.Do(taps.contains(Time::Frame()) ? taps.at(Time::Frame()) : "frames 1");
    // Longer than the two seconds that follow Continue, to show that the pop-up does not go away
    // without a click.
    player.Wait(3);
    EXPECT_THAT(Popups(player), ElementsAre("EndlessMilestonePopup"));
    EXPECT_EQ(player.TextOf("_traveledDistanceText"), "10+ m");

    player.Click("_continueBtn");
    // An ad may or may not follow the click, and it has to be closed before the game can go on.
    if (player.State()["ad"] == "interstitial") player.Click("adCloseBtn");
    player.Wait(1.5);
    // Back itself waits 0.3 seconds, so 1.8 have passed at the first check and 2.3 at the second,
    // one on each side of the two seconds. The key must neither shorten the pause nor begin
    // another.
    Back(player);
    EXPECT_EQ(Time::Scale(), 0);
    player.Wait(0.5);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(Popups(player), ElementsAre());

    // A second wait, begun by the back key, would close the next milestone by itself.
    UIManager::ShowPopup(EPopupType::EndlessMilestonePopup);
    player.Wait(3);
    EXPECT_TRUE(player.Sees("_continueBtn"));
}

TEST(PopupScenario, SoundAndVibrationStayOffAcrossARestart) {
    const TemporaryFolder data;
    {
        ProcessPlayer player(data.Path());
        player.ReachMenu();
        player.Click("settingsBtn");
        player.Wait(0.5);
        player.Click("_soundSlider");
        // The slider's height on the screen is read from the UI, so the drag from x 860 to 700
        // stays level and on the control wherever the layout puts it.
        for (const Json ui = player.Do("ui"); const Json& control : ui["controls"])
            if (control["name"] == "_vibroSlider") player.Do(fmt::format("drag 860 {0} 700 {0}", control["y"].dump()));
        // Nothing closes the settings before the game is killed, so both switches must have been
        // saved when they were moved.
        player.Kill();
    }
    LocalPlayer player({.dataFolder = data.Path()});
    player.ReachMenu();
    // Checked before the settings are opened: the saved choice has to take effect at the start,
    // not when its slider is first shown.
    EXPECT_EQ(Audio::MasterVolume(), 0);
    player.Click("settingsBtn");
    const auto icon = [&](const char* path) {
        return player.Get<UIRoot>().PopupsRoot().FindChild(path)->Get<Image>().GetSprite().Name();
    };
    EXPECT_EQ(icon("_soundSlider/Icon"), "icons/sound_off");
    EXPECT_EQ(icon("_vibroSlider/Icon"), "icons/vibration_off");
    const auto track = [&] {
        return player.Get<UIRoot>().PopupsRoot().FindChild("_vibroSlider/Track")->Get<Image>().GetColor();
    };
    // Kept from the restored state, before any click, so that a track drawn as on from the outset
    // would match the colour after the click and fail.
    const Color off = track();
    player.Click("_vibroSlider");
    EXPECT_NE(track(), off) << "the track showed the colour of on while off";
    EXPECT_EQ(icon("_vibroSlider/Icon"), "icons/vibration");
    player.Click("_soundSlider");
    EXPECT_EQ(Audio::MasterVolume(), 1);
}

TEST(PopupScenario, OnlyFiveStarsLeadToTheStoreAndEndTheAsking) {
    LocalPlayer player;
    player.ReachMenu();
    player.Click("settingsBtn");
    // Zero stands for leaving by the exit button without rating.
    for (const int stars : {0, 3, 5}) {
        player.Click("rateButton");
        player.Wait(0.5);
        // The pop-up's button refuses clicks until a star is chosen.
        EXPECT_EQ(player.Try("click rateButton")["ok"], false);
        // Four stars are chosen first in every round. The next choice must replace them, and
        // leaving must report 0 rather than 4.
        player.Click("star4");
        if (stars > 0) player.Click(fmt::format("star{}", stars));
        // Empties the event list, so the next read holds only what the last click sent.
        player.Do("events");
        player.Click(stars > 0 ? "rateButton" : "exitBtn");

        int pages = 0;
        std::vector<int> results;
        for (const Json sent = player.Do("events"); const Json& event : sent["events"]) {
            pages += event["sink"] == "url";
            if (event["name"] == "rate_us") results.push_back(event["params"]["rate_result"]);
        }
        EXPECT_THAT(results, ElementsAre(stars));
        // The comparison counts as 1 or 0: exactly one page for five stars and none otherwise.
        EXPECT_EQ(pages, stars == 5);
        // Three stars already count as rated, yet the settings keep their rate button until five
        // are given.
        EXPECT_EQ(player.Record()["RatedAlready"], stars > 0);
        EXPECT_EQ(player.Sees("rateButton"), stars < 5);
    }
}

// The game asks by itself as play goes on after a win, once five minutes have passed since a game first ended.
TEST(PopupScenario, AWinAfterFiveMinutesAsksForARatingUntilThePlayerHasRated) {
    LocalPlayer player;
    player.ReachMenu();
    player.Do("load normal 3");
    const auto winAndGoOn = [&] {
        EXPECT_EQ(player.Do("autoplay")["won"], true);
        player.WaitUntil([&] {
            for (const char* control : {"adCloseBtn", "GameOverUI"}) player.Try(fmt::format("click {}", control));
            player.Wait(0.3);
            return player.State()["flow"] == "MainMenu";
        });
        player.Wait(0.5);
        return Popups(player);
    };
    EXPECT_THAT(winAndGoOn(), ElementsAre());
    // One second more than the five minutes, counted from the first win above.
    player.Wait(301);
    EXPECT_THAT(winAndGoOn(), ElementsAre("RateUsPopup"));
    player.Click("star3");
    player.Click("rateButton");
    EXPECT_EQ(player.Record()["RatedAlready"], true);

    // 25 hours away and another five minutes of play: neither a new day nor more waiting brings
    // the question back after three stars.
    player.Do("background 90000");
    player.Wait(301);
    EXPECT_THAT(winAndGoOn(), ElementsAre());
}

TEST(PopupScenario, TheRatingTakesTheBoardsPlaceForAsLongAsItShows) {
    LocalPlayer player;
    player.ReachMenu();
    SetARecord(player);
    const Json opponents = player.Record()["EndlessOpponents"];
    UIManager::Instance->ShowRateUs();
    EXPECT_FALSE(LeaderboardUI::Instance->IsActive());
    Back(player);
    EXPECT_TRUE(LeaderboardUI::Instance->IsActive());
    EXPECT_EQ(player.Record()["EndlessOpponents"], opponents);  // only the first opening moves them on
}

TEST(PopupScenario, TheSystemsRateDialogComesBackUntilItIsAnswered) {
    LocalPlayer player;
    player.ReachMenu();
    // The answer Later must let the next request show the dialog again, or the second click finds
    // no button.
    for (const char* answer : {"rateLaterBtn", "rateNowBtn"}) {
        RatePopUpAndroid::RequestStoreReview();
        player.Click(answer);
    }
    EXPECT_EQ(Sent(player, "url").at(0)["name"], "market://details?id=com.example.upright");
    RatePopUpAndroid::RequestStoreReview();
    // Gives a dialog that should not come two seconds to show itself.
    player.Wait(2);
    EXPECT_FALSE(player.Sees("rateNowBtn"));
}

TEST(PopupScenario, TheBackKeyPassesTheNoticeAndOnlyYesQuits) {
    LocalPlayer player;
    player.ReachMenu();
    UIManager::ShowPopup(EPopupType::NoInternetPopup);
    player.Wait(2);
    // Shown again after two seconds, the notice starts its time anew and is not stacked. At the
    // first list check 4.6 seconds have passed since the first call but 2.6 since this one, and a
    // single notice is still there; 0.6 later it is gone.
    UIManager::ShowPopup(EPopupType::NoInternetPopup);
    Back(player);
    EXPECT_TRUE(player.Sees("yesButton"));
    Back(player);
    player.Wait(2);
    EXPECT_THAT(Popups(player), ElementsAre("NoInternetPopup"));
    player.Wait(0.6);
    EXPECT_THAT(Popups(player), ElementsAre());

    Back(player);
    player.Click("noButton");
    EXPECT_FALSE(Application::IsQuitRequested());
    Back(player);
    player.Click("yesButton");
    EXPECT_TRUE(Application::IsQuitRequested());
}

// Gone from the phone's screen, and nothing lost.
TEST(PopupScenario, YesEndsTheGameWhichSavesOnItsWayOut) {
    const TemporaryFolder data;
    ProcessPlayer player(data.Path());
    player.ReachMenu();
    // The save counter before leaving, compared at the end with the one on disk; only a save made
    // after this line can raise it.
    const int saves = player.Record()["Metadata"]["SaveVersion"];
    Back(player);
    player.Click("yesButton");
    // The process has gone by now, so a command to it throws, and Quit then yields the exit code
    // 0.
    EXPECT_THROW(player.Do("state"), std::runtime_error);
    EXPECT_EQ(player.Quit(), 0);
    const Json preferences = Json::parse(data.Read("preferences.json"));
    const Json saved = Json::parse(preferences["GameDataService.GameDataDto_save_v001"].get<std::string>());
    EXPECT_GT(saved["Metadata"]["SaveVersion"], saves);
}

// The phone has won levels and put them in the cloud; the tablet has an endless record, and has never signed in.
class SaveConflictScenario : public testing::TestWithParam<bool> {
protected:
    // Runs anew for each parameter. Both devices name the same cloud folder, and the phone's
    // process ends with this constructor, before the tablet starts.
    SaveConflictScenario() {
        for (TemporaryFolder* device : {&phoneData, &tabletData})
            device->Write("services.json", Json{{"cloud", {{"folder", cloud.Path().string()}}}}.dump());
        ProcessPlayer phone(phoneData.Path());
        phone.ReachMenu();
        phone.Do("load normal 4");
        SignIn(phone);
        phone.ReachMenu();
    }

    static void SignIn(Player& player) {
        player.Click("settingsBtn");
        player.Click("_signInButton");
    }

    TemporaryFolder cloud, phoneData, tabletData;
};

TEST_P(SaveConflictScenario, TheChosenSavePlaysOnInAReloadedScene) {
    const bool useCloud = GetParam();
    LocalPlayer tablet({.dataFolder = tabletData.Path()});
    tablet.ReachMenu();
    SetARecord(tablet);
    tablet.Click("backBtn");
    const Json record = tablet.Record()["EndlessModeRecord"];
    // A handle to an object of the scene about to be replaced. It turns false once that object is
    // destroyed, which proves that the scene was really reloaded.
    const Ref<LeaderboardUI> ofTheOldScene = LeaderboardUI::Instance;

    SignIn(tablet);
    tablet.Click(useCloud ? "_cloudSaveView" : "_localSaveView");
    tablet.Click("_useButton");
    // The choice is declined once. Neither No nor the back key may settle the conflict, since the
    // clicks that follow still need its buttons.
    tablet.Click("_noButton");
    Back(tablet);
    tablet.Click(useCloud ? "USE CLOUD" : "USE LOCAL");
    tablet.Click("_yesButton");
    tablet.ReachMenu();
    EXPECT_FALSE(ofTheOldScene);

    tablet.Click("settingsBtn");
    EXPECT_TRUE(tablet.Sees("SIGNED IN"));
    tablet.Click("_syncButton");
    // While one sync is running, the button takes no second click.
    EXPECT_EQ(tablet.Try("click _syncButton")["ok"], false);
    tablet.WaitUntil([&] { return tablet.Sees("Progress synced!") && tablet.Sees("SYNC PROGRESS"); });
    // The tablet and the cloud must end up with the same choice. With the cloud's save, House is 3
    // from the phone's level and the endless record is 0; with the local one, House is 0 or absent
    // and the tablet's record stays.
    for (const Json& save : {tablet.Record(), Json::parse(cloud.Read("local/Skyvault_Save"))}) {
        EXPECT_EQ(save["CurrentProgress"].value("House", 0), useCloud ? 3 : 0);
        EXPECT_EQ(save["EndlessModeRecord"], useCloud ? Json(0) : record);
    }

    tablet.Click("_bigCloseButton");
    tablet.Wait(2);
    EXPECT_GE(tablet.Do("autoplay 10")["distance"], 10);
}

INSTANTIATE_TEST_SUITE_P(, SaveConflictScenario, testing::Bool(),
                         [](const auto& choice) { return choice.param ? "Cloud" : "Local"; });

}  // namespace
}  // namespace game

namespace game {
namespace {

// A leader's chasers: the second place is drawn to the player's heels and the last three gain a little, and the board
// that opens shows them in order all the same.
TEST(BoardScenario, ALeaderSeesTheChasersInOrder) {
    LocalPlayer player;
    player.ReachMenu();
    SetARecord(player);
    Back(player);
    IGameDataService& data = player.Get<IGameDataService>();
    // With a name set here, the board opens without asking for one first.
    data.LeaderboardService().SetPlayerNickname("Me");
    data.EndlessMode().SetEndlessModeRecordEver(100);
    data.EndlessMode().SetEndlessModeRecord(100);
    std::map<std::string, float>& opponents = data.EndlessMode().EndlessOpponents();
    // The reference leads into the game's own data, so clearing and filling it replaces the
    // opponents the board will show.
    opponents.clear();
    // With the player first these are the places 2 to 11.
    const float distances[] = {99.5f, 99.2f, 80, 70, 65, 59.99f, 59.95f, 59.9f, 59.8f, 50};
    for (int i = 0; i < std::ssize(distances); ++i) opponents[fmt::format("Rival{}", i)] = distances[i];

    player.Click("leaderboardBtn");
    player.Wait(1);
    EXPECT_EQ(player.TextOf("playerNumberText"), "1.");
    std::vector<int> shown;
    // stoi reads the leading digits and ignores what follows, so rows are compared by whole
    // metres.
    for (const std::string& text : support::TextsOf(player, "distanceText")) shown.push_back(std::stoi(text));
    ASSERT_EQ(shown.size(), 10) << testing::PrintToString(support::TextsOf(player, "distanceText"));
    // Equal neighbours count as sorted, so rivals less than a metre apart may show the same
    // number.
    EXPECT_TRUE(std::ranges::is_sorted(shown, std::greater())) << testing::PrintToString(shown);
}

}  // namespace
}  // namespace game
