#include <gmock/gmock.h>

#include "support/player.h"

namespace {

using support::Json;
using support::ProcessPlayer;
using testing::Contains;
using testing::Ge;

constexpr double kAdSeconds = 3.5;
constexpr double kEaseInSeconds = 1;
constexpr int kHouseLevels = 15;
constexpr int kEndlessMetres = 170;  // past the tower's unlocking distance

// A stranger's first days with the game, played as a person would: taps and clicks, the keyboard for a nickname, and
// the bot's taps for the levels. Each start is a process of its own, as on a phone.
class Journey : public testing::Test {
protected:
    // Nothing is ever logged as an error. Looked at after every step, for the game keeps only its latest events.
    static void ExpectNoErrors(ProcessPlayer& player) {
        const Json events = player.Do("events")["events"];  // kept: a member of a temporary would dangle in the loop
        for (const Json& event : events) EXPECT_NE(event["sink"], "error") << event["name"].dump();
    }

    static void AwaitScreen(ProcessPlayer& player, const std::string& screen) {
        player.WaitUntil([&] { return player.State()["screen"] == screen; }, 120);
        player.Wait(kEaseInSeconds);
    }

    // An interstitial may follow almost any step; the player sits it out and closes it.
    static void SitOutAd(ProcessPlayer& player) {
        player.Wait(kEaseInSeconds);
        if (player.State()["ad"].is_null()) return;
        player.Wait(kAdSeconds);
        player.Click("adCloseBtn");
        player.Wait(kEaseInSeconds);
    }

    // Taps on at a steady beat until the last life is gone, and refuses the second chance.
    static void TapUntilLost(ProcessPlayer& player) {
        player.WaitUntil(
            [&] {
                const Json state = player.State();
                if (state["screen"] == "GameOverScreen") return true;
                if (!state["ad"].is_null()) {
                    SitOutAd(player);
                } else if (state["popups"] == Json::array({"EndlessMilestonePopup"})) {
                    player.Click("_continueBtn");
                } else if (state["screen"].is_null() && state["popups"].empty()) {
                    player.Do("tap 540 900");
                    player.Do("frames 5");
                }
                return false;
            },
            300);
        player.Wait(kEaseInSeconds);
    }

    static void TapToContinue(ProcessPlayer& player) {
        player.Click("GameOverUI");
        SitOutAd(player);
    }

    // Plays the prepared classic level from the menu to its result, and back.
    static void WinClassicLevel(ProcessPlayer& player) {
        EXPECT_EQ(player.Do("rush")["won"], true) << player.State();
        AwaitScreen(player, "GameOverScreen");
        EXPECT_TRUE(player.Sees("LEVEL COMPLETED!"));
        TapToContinue(player);
        player.Wait(kEaseInSeconds);
        if (player.State()["popups"] == Json::array({"RateUsPopup"})) player.Click("exitBtn");
        player.WaitUntil([&] { return player.State()["screen"] == "MainMenuScreen"; });
        player.Wait(kEaseInSeconds);
    }

    static int OwnedSkins(const Json& record) {
        const auto owned = [](const Json& state) { return state["isUnlocked"] == true; };
        return static_cast<int>(std::ranges::count_if(record["BottlesStates"], owned));
    }

    static Json Progress(const Json& record) {
        return {record["EndlessModeRecordEver"],
                record["LeaderboardNickname"],
                record["CurrentProgress"],
                record["TowerJumpLevelResults"],
                record["Gems"],
                record["BottlesStates"],
                record["CurrentBottle"]};
    }

    support::TemporaryFolder phone;   // empty: no settings, no save
    support::TemporaryFolder tablet;  // shares the phone's cloud
};

TEST_F(Journey, FromTheTermsToTheSecondDevice) {
    Json before;
    {
        ProcessPlayer player(phone.Path());
        player.WaitUntil([&] { return player.Sees("_acceptButton"); });
        player.Click("_acceptButton");
        player.WaitUntil([&] { return player.State()["screen"] == "MainMenuScreen"; }, 60);
        EXPECT_THAT(player.State()["rooms"], Contains("tutorial_hops"));
        ExpectNoErrors(player);

        // The endless run opens with its tutorial, and a first run is a record.
        player.Click("playBtn");
        EXPECT_THAT(player.Do(fmt::format("rush {}", kEndlessMetres))["distance"], Ge(kEndlessMetres));
        TapUntilLost(player);
        EXPECT_TRUE(player.Sees("NEW RECORD!"));
        EXPECT_THAT(player.Record()["EndlessModeRecordEver"], Ge(kEndlessMetres));
        player.Click("GameOverUI");
        AwaitScreen(player, "GameModeUnlockedUI");
        player.Click("gameModeMaybeLaterBtn");
        SitOutAd(player);
        ExpectNoErrors(player);

        // The leaderboard asks for a name first, and then shows it at the top.
        player.Click("leaderboardBtn");
        player.Click("nicknameInputField");
        player.Do("type Mia");
        player.Click("okBtn");
        player.WaitUntil([&] { return player.Sees("LEADERBOARD"); });
        EXPECT_EQ(player.Record()["LeaderboardNickname"], "Mia");
        EXPECT_TRUE(player.Sees("Mia"));
        player.Click("backBtn");
        ExpectNoErrors(player);

        // The record has opened the first challenge.
        player.Click("challengesBtn");
        AwaitScreen(player, "ChallengesScreen");
        const int gems = player.State()["gems"];
        player.Click("startBtn");
        EXPECT_EQ(player.Do("rush")["won"], true);
        AwaitScreen(player, "GameOverScreen");
        TapToContinue(player);
        EXPECT_EQ(player.State()["gems"], gems + 100);
        AwaitScreen(player, "ChallengesScreen");
        player.Click("backBtn");
        ExpectNoErrors(player);

        // And tower jump, whose first level teaches it.
        player.Click("gameModesBtn");
        player.Click("TOWER JUMP");
        player.Click("LEVEL 01");
        player.Click("playBtn");
        EXPECT_EQ(player.Do("rush")["won"], true);
        AwaitScreen(player, "GameOverScreen");
        TapToContinue(player);
        EXPECT_EQ(player.Record()["TowerJumpLevelResults"]["1"], 3);
        player.Click("closeBtn");
        ExpectNoErrors(player);

        // Classic levels, through the house and into the park.
        player.Click("CLASSIC");
        player.WaitUntil([&] { return player.State()["screen"] == "MainMenuScreen"; });
        for (int level = 1; level <= kHouseLevels + 1; ++level) {
            EXPECT_EQ(player.State()["world"], level <= kHouseLevels ? "House" : "Park") << level;
            WinClassicLevel(player);
            ExpectNoErrors(player);
        }
        EXPECT_EQ(player.Record()["CurrentProgress"]["Park"], 1);

        // The gems buy a skin.
        const int owned = OwnedSkins(player.Record());
        player.Click("shopBtn");
        AwaitScreen(player, "ShopScreen");
        player.Click("unlockRandomButton");
        player.Wait(3);
        EXPECT_EQ(OwnedSkins(player.Record()), owned + 1);
        player.Click("closeBtn");
        ExpectNoErrors(player);

        // Tasks done on the way fill the bar when they are claimed, and its first chest pays.
        player.Click("dailiesBtn");
        AwaitScreen(player, "TasksHubScreen");
        if (player.Sees("closePopUpBtn")) player.Click("closePopUpBtn");
        for (int claim = 0; claim < 2; ++claim) player.Click("completeTaskBtn");
        player.Wait(kEaseInSeconds);
        const int unopened = player.State()["gems"];
        player.Click("dailyChest1");
        if (player.Sees("chestRewardUI")) player.Click("chestRewardUI");
        EXPECT_EQ(player.State()["gems"], unopened + 30);
        player.Click("backBtn");
        ExpectNoErrors(player);

        // Signing in puts the progress in the cloud.
        player.Click("settingsBtn");
        player.Click("_signInButton");
        player.WaitUntil([&] { return player.State()["popups"].empty(); });
        player.Wait(3);
        ExpectNoErrors(player);
        before = Progress(player.Record());
    }
    EXPECT_FALSE(phone.Read("cloud/local/Skyvault_Save").empty());

    // The next start has it all.
    {
        ProcessPlayer player(phone.Path());
        player.WaitUntil([&] { return player.State()["screen"] == "MainMenuScreen"; }, 60);
        player.Wait(kEaseInSeconds);
        EXPECT_EQ(Progress(player.Record()), before);
        ExpectNoErrors(player);
    }

    // A second device signs in to the same account and takes the cloud's copy over its own new one.
    tablet.Write("services.json", Json{{"cloud", {{"folder", (phone.Path() / "cloud").string()}}}}.dump());
    ProcessPlayer player(tablet.Path());
    player.Click("_acceptButton");
    player.WaitUntil([&] { return player.State()["screen"] == "MainMenuScreen"; }, 60);
    player.Click("settingsBtn");
    player.Click("_signInButton");
    player.Click("_useButton");
    player.Click("_yesButton");
    player.WaitUntil([&] { return player.State()["overlays"].empty(); });
    player.Wait(kEaseInSeconds);
    EXPECT_EQ(Progress(player.Record()), before);
    ExpectNoErrors(player);
}

}  // namespace
