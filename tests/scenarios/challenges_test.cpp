/*
 * Plays the challenges from the run that unlocks them to the chapter's prize, along with the lives
 * they cost, the reminder about those lives and their return over time. EarnTheChallenges must
 * come first wherever the challenges screen is used, as it wins the first challenge's unlock and
 * leaves that screen open; the helpers that play a challenge start from there and come back to it.
 * Results are read from the screen's texts, the saved record and the events. Scenarios that close
 * the game share one data folder between successive players.
 */
#include <gmock/gmock.h>

#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_game_data_service.h"
#include "game/progression/challenges/lives_service.h"
#include "game/ui/challenges/challenges_screen.h"
#include "game/ui/framework/ui_manager.h"
#include "playtest/outcomes.h"
#include "support/on_screen.h"

namespace {

using namespace game;
using namespace support;
using namespace playtest;

// Plays the endless run to the first challenge's 50 m, ends it, and puts off the offer to play that challenge.
void EarnTheChallenges(Player& player) {
    player.ReachMenu();
    player.Do("autoplay 50");
    player.WaitUntil([&] {
        const Json state = player.State();
        if (state["screen"] == "ChallengeUnlockedUI") return true;
        for (const char* control : {"noThanksBtn", "adCloseBtn", "_continueBtn"})
            player.Try(fmt::format("click {}", control));
        if (state["screen"] != "SecondChanceScreen") player.Do("tap 900 400");
        player.Wait(0.25);
        return false;
    });
    player.WaitUntil([&] { return player.Sees("maybeLaterBtn"); });
    player.Click("maybeLaterBtn");
    // Each pass closes an ad if there is one, and the wait ends only when none is left and the
    // menu's button can be seen.
    player.WaitUntil([&] { return player.Try("click adCloseBtn")["ok"] == false && player.Sees("challengesBtn"); });
    player.Click("challengesBtn");
    AwaitScreen(player, "ChallengesScreen");
}

// Through the result, and whatever ad or announcement follows it.
void ReturnToChallenges(Player& player) {
    player.WaitUntil(
        [&] {
            if (player.State()["screen"] == "ChallengesScreen") return true;
            // The back key is sent only when there was no ad to close; it passes the result or the
            // announcement.
            if (player.Try("click adCloseBtn")["ok"] == false) player.Do("key escape");
            player.Wait(0.3);
            return false;
        },
        60);
    player.Wait(0.6);
}

void UnlockWithAnAd(Player& player) {
    player.Click("unlockNowBtn");
    WatchAd(player);
}

// One hop starts the clock of the first challenge, which then runs out.
void RunOutOfTime(Player& player) {
    player.Click("startBtn");
    player.Do("tap 540 900");
    player.WaitUntil([&] { return player.Sees("OUT OF TIME"); }, 30);
    player.Click("noThanksBtn");
    ReturnToChallenges(player);
}

// A won challenge offers a restart button instead of a start button, so the first start button
// belongs to the first one not yet won. It must be unlocked and a life must be left.
void WinTheFirstUnwon(Player& player) {
    player.Click("startBtn");
    EXPECT_EQ(player.Do("autoplay")["won"], true);
    ReturnToChallenges(player);
}

TEST(ChallengesScenario, AChallengeIsUnlockedFailedRefilledAndWon) {
    LocalPlayer player;
    EarnTheChallenges(player);
    EXPECT_EQ(TextsOf(player, "healthTimerText"), Texts{"FULL"});
    // The conditions of the three challenges still locked; the first, already earned, shows none.
    EXPECT_EQ(TextsOf(player, "reachLevelText"), (Texts{"Reach 100m", "Reach 200m", "Reach 250m"}));
    EXPECT_EQ(CountEnabled(player, "startBtn"), 1);
    UnlockWithAnAd(player);
    EXPECT_EQ(TakeEvents(player, "rewarded_challenge_unlock").size(), 1);
    EXPECT_EQ(TextsOf(player, "challengeRewardText"), Texts(2, "100"));

    // Each loss costs one life, so the count goes from 05 to 01 here and reads 00 after the loop.
    for (int life = 5; life > 0; --life) {
        EXPECT_EQ(TextsOf(player, "healthCountText"), Texts{fmt::format("0{}", life)});
        RunOutOfTime(player);
    }
    const std::vector<Json> started = TakeEvents(player, "challenge_start");
    ASSERT_EQ(started.size(), 5);
    EXPECT_EQ(started[0]["challenge_number"], 1);
    EXPECT_EQ(started[0]["challenge_difficulty"], "normal");
    // Five losses of the same challenge leave a single entry.
    EXPECT_EQ(player.Record()["FailedChallenges"], Json::array({1}));
    EXPECT_EQ(TextsOf(player, "healthCountText"), Texts{"00"});
    EXPECT_EQ(TextsOf(player, "challengeRewardText"), Texts(2, "100")) << "failed, the challenge still offers its gems";
    // Without lives even the unlocked challenges cannot be started.
    EXPECT_EQ(CountEnabled(player, "startBtn"), 0);

    player.Click("refillLivesBtn");
    player.Wait(0.5);
    player.Click("refillLivesAdBtn");
    WatchAd(player);
    // The count is on the screen twice now, once in the refill pop-up and once behind it.
    EXPECT_EQ(TextsOf(player, "healthCountText"), Texts(2, "01"));
    // The next life is always less than five minutes off, so the text lies between 00:00 and
    // 04:59.
    EXPECT_THAT(TextsOf(player, "refillLivesTimer").at(0), testing::MatchesRegex(R"(\+1 in 0[0-4]:[0-5][0-9])"));
    EXPECT_EQ(TakeEvents(player, "rewarded_life_challenge").size(), 1);
    EXPECT_EQ(player.Record()["DailyTaskProgression"]["refillChallengeLives"], 1);
    player.Do("key escape");

    // Read after the refill, so the difference below is the challenge's reward of 100 alone.
    const int gems = player.State()["gems"];
    WinTheFirstUnwon(player);
    EXPECT_EQ(player.State()["gems"], gems + 100);
    EXPECT_TRUE(TextsOf(player, "bestResultText").at(0).starts_with("BEST"));
    EXPECT_TRUE(player.Sees("restartBtn"));
    EXPECT_EQ(CountEnabled(player, "chapterPrizeBtn"), 0);
}

TEST(ChallengesScenario, NoLifeIsOfferedWhileTheyAreFull) {
    LocalPlayer player;
    EarnTheChallenges(player);
    player.Click("refillLivesBtn");
    player.Wait(0.5);
    EXPECT_EQ(TextsOf(player, "refillLivesTimer"), Texts{"FULL"});
    EXPECT_EQ(CountEnabled(player, "refillLivesAdBtn"), 0);
    player.Click("refillLivesBackBtn");
    // One lost life is enough to make the ad's button available.
    RunOutOfTime(player);
    player.Click("refillLivesBtn");
    player.Wait(0.15);
    EXPECT_EQ(CountEnabled(player, "refillLivesAdBtn"), 1);
}

TEST(ChallengesScenario, AChapterPaysItsPrizeOnceAndRemembersIt) {
    TemporaryFolder folder;
    {
        // The block ends this game before another process opens the same folder.
        LocalPlayer player({.dataFolder = folder.Path()});
        EarnTheChallenges(player);
        for (int challenge = 1; challenge <= 4; ++challenge) {
            EXPECT_EQ(CountEnabled(player, "chapterPrizeBtn"), 0);
            // The first challenge is open already; each of the other three needs an ad.
            if (challenge > 1) UnlockWithAnAd(player);
            WinTheFirstUnwon(player);
        }
        const int gems = player.State()["gems"];
        player.Click("chapterPrizeBtn");
        player.Wait(0.5);
        EXPECT_TRUE(player.Sees("gemRewardText") || player.Sees("bottleRewardText"));
        // The prize is drawn: either 200 gems or a bottle, and with a bottle the gems must not
        // change.
        EXPECT_EQ(player.State()["gems"], gems + (player.Sees("+200") ? 200 : 0));
        player.Click("closeBtn");
        EXPECT_FALSE(player.Sees("chapterPrizeBtn"));
    }
    ProcessPlayer player(folder.Path());
    player.ReachMenu();
    player.Click("challengesBtn");
    AwaitScreen(player, "ChallengesScreen");
    EXPECT_TRUE(player.Sees("CLAIMED"));
    EXPECT_FALSE(player.Sees("chapterPrizeBtn"));
}

// The notifications' bookkeeping, as the device keeps it.
Json NotificationBookkeeping(const TemporaryFolder& folder) {
    const Json preferences = Json::parse(folder.Read("preferences.json"));
    return Json::parse(preferences["local_notifications_data"].get<std::string>());
}

std::vector<int> NotificationIds(Player& player, std::string_view name) {
    std::vector<int> ids;
    // The answer is held in a variable because the loop walks a part of it, which must stay alive
    // until the loop ends.
    const Json answer = player.Do("events");
    for (const Json& event : answer["events"])
        if (event["sink"] == "notification" && event["name"] == name) ids.push_back(event["params"]["id"]);
    return ids;
}

// The reminder of the next to last life falls due while the game is closed; the player taps it the next day.
TEST(ChallengesScenario, TheLivesReminderShowsWhileTheGameIsClosedAndOpensIt) {
    const TemporaryFolder folder;
    {
        ProcessPlayer player(folder.Path(), {"--now", "2027-03-01T09:00:00Z"});
        EarnTheChallenges(player);
        UnlockWithAnAd(player);
        // Lives 5, 4, 3 and 2 are spent, which leaves one.
        for (int life = 5; life > 1; --life) RunOutOfTime(player);
        EXPECT_EQ(TextsOf(player, "healthCountText"), Texts{"01"});
    }
    // Read once the game's process has ended, so this is what a later start will find.
    const int reminder = NotificationBookkeeping(folder)["HealthRestoreNotificationId"];
    ASSERT_GT(reminder, 0);
    EXPECT_EQ(NotificationBookkeeping(folder)["SkipHealthRestoreNotification"], true);
    {
        ProcessPlayer player(folder.Path(), {"--now", "2027-03-01T12:00:00Z"});
        player.ReachMenu();
        EXPECT_THAT(NotificationIds(player, "delivered"), testing::Contains(reminder));
    }
    EXPECT_EQ(NotificationBookkeeping(folder)["SkipHealthRestoreNotification"], true) << "an ordinary start";
    {
        // The same reminder's id is handed to the start, as when the player taps it. Only this
        // start clears the skip flag, as the last check shows.
        const std::vector<std::string> tapped = {"--now", "2027-03-02T08:00:00Z", "--opened-from-notification",
                                                 std::to_string(reminder)};
        ProcessPlayer player(folder.Path(), tapped);
        player.ReachMenu();
        EXPECT_EQ(NotificationIds(player, "opened"), std::vector{reminder});
    }
    EXPECT_EQ(NotificationBookkeeping(folder)["SkipHealthRestoreNotification"], false);
}

// Draws prizes until the skins have run out, and some more.
TEST(ChallengesScenario, EveryPrizeGivesWhatItShowsAndNeverNothing) {
    LocalPlayer player;
    EarnTheChallenges(player);
    auto& screen = *UIManager::GetScreen<ChallengesScreen>(EScreenType::ChallengesScreen);
    IBottleProgressService& bottles = player.Get<IGameDataService>().BottleService();
    const auto owned = [&] {
        return std::ranges::count_if(EnumValues<EBottleType>(),
                                     [&](auto type) { return bottles.IsBottleUnlocked(type); });
    };
    for (int draw = 0; draw < 70; ++draw) {
        const int gems = player.State()["gems"];
        const auto skins = owned();
        // Called directly on the screen, which spares winning a chapter for each of the 70 draws.
        screen.ChapterReward(true);
        player.Wait(0.2);
        const bool showsGems = player.Sees("+300"), showsSkin = player.Sees("bottleRewardText");
        ASSERT_TRUE(showsGems || showsSkin);
        ASSERT_EQ(player.State()["gems"], gems + (showsGems ? 300 : 0));
        // The bool adds 1 when a skin is shown, so a skin already owned may not be given as a
        // prize.
        ASSERT_EQ(owned(), skins + showsSkin);
    }
    EXPECT_TRUE(bottles.IsBottleUnlocked(EBottleType::Bottle2) && bottles.IsBottleUnlocked(EBottleType::Bottle26));
    // These two are not among the prizes: even after all the draws they must still be locked.
    EXPECT_FALSE(bottles.IsBottleUnlocked(EBottleType::Bottle1));
    EXPECT_FALSE(bottles.IsBottleUnlocked(EBottleType::NonBottle1));
}

// A phone in the pocket is a game closed as far as the lives know: the time away counts.
TEST(ChallengesScenario, LivesComeBackWhileTheGameIsInTheBackground) {
    // A life comes every 300 seconds. With 2 lives, 100 seconds to go and 400 away, one comes at
    // 100 and one at 400, which gives 4 and a full timer. With 4 lives and 10 to go, the fifth
    // comes at 10 and the remaining 1190 seconds add nothing, as 5 is the most.
    const struct {
        int lives;
        float timer;  // seconds to the next life
        int away;     // seconds
        int livesAfter;
        float timerAfter;
    } cases[] = {{2, 100, 400, 4, 300}, {2, 100, 50, 2, 50}, {1, 300, 1200, 5, 300}, {4, 10, 1200, 5, 300}};
    LocalPlayer player;
    player.ReachMenu();
    IChallengeService& challenges = player.Get<IGameDataService>().ChallengeService();
    for (const auto& c : cases) {
        // HealthCount takes a change, not a total, so the current lives are subtracted: going from
        // 4 to 2 passes -2.
        player.Get<LivesService>().HealthCount(c.lives - challenges.ChallengeHealth());
        challenges.SetChallengeHealthTimer(c.timer);
        player.Do(fmt::format("background {}", c.away));
        // One frame lets the game account for the time away; the tolerance of 0.1 below allows for
        // that frame's own length.
        player.Do("frames 1");
        const Json record = player.Record();
        EXPECT_EQ(record["ChallengeHealth"], c.livesAfter) << c.lives << " lives, " << c.away << " s away";
        EXPECT_NEAR(record["ChallengeHealthTimer"], c.timerAfter, 0.1) << c.lives << " lives, " << c.away << " s away";
    }
}

}  // namespace
