/*
 * Plays short stretches of the game through a scripted player and checks what that player sees, is
 * paid and can do next. Commands such as taps, loads and waits move the game on, State() and
 * TextOf() read the result back, and the data services are set directly where earning a state by
 * play would take too long. Most tests share the fixture's player and its helpers for winning,
 * losing and watching ads, so each test builds on an exact order of steps. The tests of extra gems
 * and of the banner start a player of their own, because they prepare something before the menu is
 * reached.
 */
#include <gmock/gmock.h>

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/data/i_ads_controller.h"
#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_leaderboard_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/data/i_static_data_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/data/i_tower_jump_mode.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/game_manager.h"
#include "game/progression/challenges/challenges_static_data.h"
#include "game/services/ads/banner_backdrop.h"
#include "game/ui/framework/daily_weekly_reward_vfx.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/framework/window_ui.h"
#include "game/ui/hud/double_jump_tutorial.h"
#include "game/ui/leaderboard/leaderboard_ui.h"
#include "platform/preferences.h"
#include "playtest/outcomes.h"
#include "support/screens_test.h"

namespace game {
namespace {

using namespace playtest;
using support::LocalPlayer;
using testing::ElementsAre;

// GoogleTest builds the fixture anew for each test, so gems, progress and tasks start afresh. That
// is why tests can compare totals such as Gems() with one run's reward.
class CoreLoop : public support::ScreensTest {
protected:
    CoreLoop() { Data().TowerJumpMode().SetTowerJumpTutorialPassed(true); }

    int LevelsWon() { return Data().PlayerProgressService().TotalProgress(); }
    // Gives the day's running count rather than a yes or no: a tower finished with three stars
    // makes collectTowerJumpStars 3.
    int Done(ETaskType task) { return Data().TaskProgressService().GetDailyTaskCompletion(task); }

    // One fixed point serves for everything: the tap starts a run from the menu, kicks in play and
    // leads on from a result. The two frames let the game act on it before the next check.
    void TapScreen() {
        player.Do("tap 900 1000");
        player.Do("frames 2");
    }
    // Looks the control up once and taps the same spot twice, a frame apart. The second tap
    // therefore lands even if the first has already hidden or covered the control, which is the
    // case these tests are after.
    void DoubleClick(const std::string& control) {
        const Json ui = player.Do("ui");
        const auto found =
            std::ranges::find_if(ui["controls"], [&](const Json& each) { return each["name"] == control; });
        // A fatal assertion leaves only this helper, not the calling test, so a missing control
        // fails here and the test runs on without the taps.
        ASSERT_NE(found, ui["controls"].end()) << control;
        for (int click = 0; click < 2; ++click) {
            player.Do(fmt::format("tap {} {}", (*found)["x"].dump(), (*found)["y"].dump()));
            player.Do("frames 1");
        }
    }
    // A loss may first bring up the second-chance offer. Nobody answers it here, so the wait lasts
    // until it has run out and the result is up.
    void LoseToResult() {
        LoseRun(player);
        AwaitScreen(player, "GameOverScreen");
    }
    // The rooms do not matter: the bottle is put that far on, high above them.
    void LoseAt(float metres) {
        player.Get<RunContext>().SetEndlessLives(0);
        // The run must have started before the bottle is moved, so that the distance counts for
        // this run.
        player.Get<GameManager>().StartGameFromQuestScreen();
        BottleControl& bottle = player.Get<BottleControl>();
        bottle.TeleportBottleToLocation(bottle.Position() + Vec3(metres, 20, 0));
        player.Do("frames 2");
        LoseToResult();
    }
    // Sets up challenge 1 with limits of the test's choosing. The limit that the type does not use
    // is passed as 0 and does not end the run: a Jumps challenge with 0 seconds can still be won.
    void StartChallenge(ChallengeType type, float seconds, int jumps) {
        // A copy, so the changed type and limits leave the shared static data as it was. Challenge
        // 1 has to exist, as the result is dereferenced unchecked.
        ChallengeData data = *player.Get<IStaticDataService>().ChallengesStaticData()->FindChallenge(1);
        data.type = type;
        data.levelTime = seconds;
        data.levelJumps = jumps;
        player.Get<GameManager>().PrepareSceneForChallenge(data, 1);
        player.Wait(1);
    }
};

TEST_F(CoreLoop, AWinPaysOnceAndLeadsOnOnceThroughItsInterstitial) {
    // With no delay between ads the interstitial is due straight after this win; the test would
    // otherwise wait for it in vain.
    IAdsController::Instance->SetAdDelay(0);
    player.Do("load normal 1");
    player.Wait(0.5);
    TapScreen();
    ASSERT_EQ(State("flow"), "GamePlay");
    WinRun(player);
    const int gems = Gems();
    EXPECT_GT(gems, 0);
    EXPECT_EQ(TextOf("txtHeader"), "LEVEL COMPLETED!");
    EXPECT_EQ(TextOf("gemsLabel"), fmt::format("+{}", gems));

    // The second tap comes while the first is already leading on. It must bring neither a second
    // ad nor a second payment, which the checks after the two-second wait would show.
    TapScreen();
    TapScreen();
    player.WaitUntil([&] { return State("ad") == "interstitial"; });
    WatchAd(player);
    player.Wait(2);
    EXPECT_EQ(State("screen"), "MainMenuScreen");
    EXPECT_EQ(State("ad"), nullptr);
    EXPECT_EQ(Gems(), gems);
    EXPECT_EQ(LevelsWon(), 1);
}

TEST_F(CoreLoop, AResultOnItsWayDoesNotShowOverTheNextLevel) {
    player.Do("load normal 1");
    StartRun(player);
    // Ends the level directly and leaves after 0.2 seconds, while the result screen is still to
    // come. The second of waiting after the load gives a leftover result time to appear over the
    // new menu.
    player.Get<GameManager>().SetLevel();
    player.Wait(0.2);
    player.Do("load endless");
    player.Wait(1);
    EXPECT_EQ(State("screen"), "MainMenuScreen");
}

TEST_F(CoreLoop, ASignInFromATowerComesBackToTheFirstTower) {
    // Marks the run as begun from the tower jump pop-up. The test loads tower 2, so index and id 1
    // at the end show that the return really went to the first tower and did not keep the loaded
    // one.
    player.Get<RunContext>().StartFromTowerJumpPopUp = true;
    player.Do("load tower 2");
    player.Click("settingsBtn");
    player.Click("_signInButton");
    player.ReachMenu();
    StartRun(player);
    EXPECT_EQ(State("flow"), "GamePlay");
    EXPECT_EQ(player.Get<RunContext>().TowerJumpLevelIndex, 1);
    EXPECT_EQ(player.Get<RunContext>().TowerJumpLevelId, 1);
}

TEST_F(CoreLoop, TheThirdLossOffersToSkipTheLevel) {
    player.Do("load normal 4");
    // Losses one and two offer no skip, and the back key leaves their results. The third result
    // carries the offer, and then neither a tap nor the back key may dismiss it by accident.
    for (int loss = 1; loss < 3; ++loss) {
        LoseToResult();
        EXPECT_FALSE(player.Sees("skipBtn"));
        PressBack();
        ASSERT_EQ(State("screen"), "MainMenuScreen");
    }
    LoseToResult();
    TapScreen();
    PressBack();
    ASSERT_EQ(State("screen"), "GameOverScreen");
    player.Click("replayBtn");
    EXPECT_EQ(State("flow"), "MainMenu");
    // Loading level 4 counts levels 1 to 3 as won, so 3 means that the replay skipped nothing.
    EXPECT_EQ(LevelsWon(), 3);

    IAdsController::Instance->SetAdDelay(0);
    LoseToResult();
    // The skip is on offer again after the fourth loss. Two taps and one ad must move progress
    // from 3 to 4, not 5; the skipped level counts for the daily task but pays no gems.
    DoubleClick("skipBtn");
    WatchAd(player);
    EXPECT_EQ(State("flow"), "MainMenu");
    EXPECT_EQ(LevelsWon(), 4);
    EXPECT_EQ(Done(ETaskType::completeLevels), 1);
    EXPECT_EQ(Gems(), 0);

    // The count of losses starts over with the new level, so its first loss has no offer.
    LoseToResult();
    EXPECT_FALSE(player.Sees("skipBtn"));
}

TEST_F(CoreLoop, TheSecondChanceWaitsForItsAdAndIsGivenOnce) {
    player.Do("autoplay 3");
    LoseRun(player);
    ASSERT_EQ(State("screen"), "SecondChanceScreen");
    player.Click("reviveBtn");
    player.Wait(1);
    // Closing the ad early leaves the offer standing: no revive, but no lost chance either.
    player.Click("adCloseBtn");  // too early for the reward
    player.Wait(0.5);
    ASSERT_EQ(State("screen"), "SecondChanceScreen");

    // The two taps must lead to a single revive, hence the check of RewardedReviveCount.
    DoubleClick("reviveBtn");
    WatchAd(player);
    EXPECT_EQ(State("flow"), "GamePlay");
    EXPECT_EQ(State("lives"), 1);
    EXPECT_EQ(player.Get<GameManager>().RewardedReviveCount, 1);

    player.Wait(4);
    ASSERT_EQ(State("screen"), nullptr);
    // The revive has been used up, so this loss goes straight to the result without another offer.
    LoseRun(player);
    EXPECT_EQ(State("screen"), "GameOverScreen");
}

TEST_F(CoreLoop, TheSecondChanceIsDeclinedAfterASecondOrRunsOut) {
    // The three ways out of the offer: its button, the back key, and doing nothing until it
    // expires.
    const std::function<void()> ways[] = {
        [&] { player.Click("noThanksBtn"); },
        [&] { PressBack(); },
        [&] { player.Wait(2); },
    };
    for (const auto& leave : ways) {
        // Thirty seconds are far more than the run needs, so the crash is the sole cause of the
        // loss and no fail reason may show.
        StartChallenge(ChallengeType::Time, 30, 0);
        LoseRun(player);
        // Pressed at once, the back key is ignored, just as noThanksBtn is not there yet. Only
        // after the further 0.4 seconds do both work.
        PressBack();
        ASSERT_EQ(State("screen"), "SecondChanceScreen");
        EXPECT_FALSE(player.Sees("noThanksBtn"));
        player.Wait(0.4);
        leave();
        ASSERT_EQ(State("screen"), "GameOverScreen");
        EXPECT_FALSE(player.Sees("failReasonText"));  // it was a crash
        // Leaves the challenge so that the next way out starts from a fresh scene.
        player.Get<GameManager>().PrepareSceneForEndless();
    }
}

// The jump that breaks the limit still flies, and here it ends in a crash only after the offer was declined.
TEST_F(CoreLoop, ACrashAfterALostChallengeLeavesItsResultAlone) {
    StartChallenge(ChallengeType::Jumps, 0, 1);
    TapScreen();
    player.Wait(1.5);
    TapScreen();  // one jump too many
    player.Do("frames 4");
    TapScreen();
    player.WaitUntil([&] { return player.Sees("noThanksBtn"); });
    player.Click("noThanksBtn");
    ASSERT_EQ(State("screen"), "GameOverScreen");
    // Guards the premise: had the bottle crashed already, the checks below would pass without
    // testing a late crash.
    ASSERT_FALSE(player.State()["bottle"]["dead"].get<bool>()) << "the crash must come after the result";

    player.WaitUntil([&] { return player.State()["bottle"]["dead"].get<bool>(); });
    player.Wait(1);
    EXPECT_EQ(State("flow"), "GameFinish");
    EXPECT_EQ(State("screen"), "GameOverScreen");
    EXPECT_EQ(TextOf("txtHeader"), "CHALLENGE FAILED");
}

TEST_F(CoreLoop, AChallengeClockStartsWithTheFirstJumpAndEndsIt) {
    StartChallenge(ChallengeType::TimeAndJumps, 0.1f, 1);
    // StartChallenge has already let a second go by, so a clock at zero shows that it waits for
    // the first jump. The last pair of digits is hundredths: the limit of 0.1 seconds reads
    // 00:00:10.
    EXPECT_EQ(TextOf("currentTimeText"), "00:00:00");
    EXPECT_EQ(TextOf("targetTimeText"), "00:00:10");
    TapScreen();
    // 0.15 seconds is past the limit of 0.1, so time is lost before the next tap breaks the jump
    // limit as well. The first cause is the one that is told.
    player.Wait(0.15);
    TapScreen();  // one jump too many, but the clock was first
    player.WaitUntil([&] { return State("screen") == "SecondChanceScreen"; });
    EXPECT_EQ(TextOf("failReasonText"), "OUT OF TIME");
    AwaitScreen(player, "GameOverScreen");
    EXPECT_EQ(TextOf("txtHeader"), "CHALLENGE FAILED");
    // A lost challenge still counts as played, though it pays nothing.
    EXPECT_TRUE(Data().ChallengeService().IsChallengePlayed(1));
    EXPECT_EQ(Gems(), 0);
}

TEST_F(CoreLoop, AChallengeAllowsItsJumpsAndStartsOverAfterASecondChance) {
    StartChallenge(ChallengeType::Jumps, 0, 1);
    TapScreen();
    player.Wait(0.2);
    EXPECT_EQ(TextOf("jumpsText"), "1 / 1");
    // Using the last allowed jump is no loss yet; the run ends only with the jump beyond it.
    ASSERT_TRUE(player.Get<RunContext>().Playing);
    TapScreen();
    player.WaitUntil([&] { return State("screen") == "SecondChanceScreen"; });
    EXPECT_EQ(TextOf("failReasonText"), "NO JUMPS LEFT");

    player.Click("reviveBtn");
    WatchAd(player);
    player.Wait(1);
    EXPECT_EQ(State("screen"), nullptr);
    // The second chance starts the attempt over with the counter at zero, so the one jump allowed
    // is available again and the challenge can still be won.
    EXPECT_EQ(TextOf("jumpsText"), "0 / 1");
    TapScreen();
    WinRun(player);
    EXPECT_EQ(TextOf("txtHeader"), "NEW RECORD!");
    EXPECT_EQ(TextOf("newRecordJumpText"), "1/1");
    EXPECT_EQ(Done(ETaskType::completeJumpChallenge), 1);
    TapScreen();
    EXPECT_EQ(State("screen"), "ChallengesScreen");
    EXPECT_EQ(State("mode"), "Endless");
}

TEST_F(CoreLoop, TheExtraStarCountsAsOne) {
    player.Do("load tower 1");
    // Two stars leave room for exactly one more. One ad must make it three despite the double
    // click, and both the stored result and the star task must agree on three.
    player.Get<RunContext>().TowerJumpStars = 2;
    player.Get<GameManager>().StartGameFromQuestScreen();  // without the kick, which might reach a star
    WinRun(player);
    EXPECT_FALSE(player.Sees("btnReward"));
    DoubleClick("getStarBtn");
    WatchAd(player);
    ASSERT_EQ(State("screen"), "GameOverScreen");
    EXPECT_EQ(Data().TowerJumpMode().GetTowerJumpLevelResult(1), 3);

    TapScreen();
    EXPECT_EQ(Done(ETaskType::collectTowerJumpStars), 3);
    EXPECT_EQ(Done(ETaskType::completeTowerJumpLevelsMaxStars), 1);
    EXPECT_EQ(State("screen"), "GameModesScreen");
}

TEST_F(CoreLoop, StarsOfALostTowerCountForNothing) {
    player.Do("load tower 1");
    // Even a full set of stars, held at the moment of the loss, reaches neither the tasks nor the
    // stored result.
    player.Get<RunContext>().TowerJumpStars = 3;
    LoseToResult();
    EXPECT_EQ(TextOf("txtHeader"), "LEVEL FAILED");
    TapScreen();
    EXPECT_EQ(Done(ETaskType::collectTowerJumpStars), 0);
    EXPECT_EQ(Done(ETaskType::completeTowerJumpLevelsMaxStars), 0);
    EXPECT_EQ(Data().TowerJumpMode().GetTowerJumpLevelResult(1), 0);
}

TEST_F(CoreLoop, ExtraLivesAreSoldUpToTheLimit) {
    // The player starts with one life, so the first purchase makes two. At the limit the button
    // goes away.
    for (int lives = 2; lives <= RunContext::kMaxEndlessLives; ++lives) {
        player.Click("extraLifeButton");
        // Try, since the ad from the first click may already cover the button: whether this click
        // gets through does not matter, only that a single life is added.
        player.Try("click extraLifeButton");
        WatchAd(player);
        EXPECT_EQ(State("lives"), lives);
    }
    EXPECT_EQ(State("flow"), "MainMenu");
    EXPECT_FALSE(player.Sees("extraLifeButton"));
}

TEST_F(CoreLoop, AnEndlessRunPaysByTheTenMetresAndKeepsTheRecord) {
    LoseAt(25.5f);
    EXPECT_EQ(TextOf("txtHeader"), "NEW RECORD!");
    EXPECT_EQ(TextOf("endlessTravelledDistance"), "25 m");
    // The half metre is dropped from the distance shown, and the whole run pays 40 gems.
    EXPECT_EQ(Gems(), 40);

    // This run gets nowhere near 25 metres, so the record stays and nothing is paid.
    player.Get<GameManager>().PrepareSceneForEndless();
    LoseToResult();
    EXPECT_EQ(TextOf("txtHeader"), "COMPLETED");
    EXPECT_EQ(TextOf("personalBestText"), "25m");
    EXPECT_EQ(TextOf("gemsLabel"), "+0");
    PressBack();
    EXPECT_EQ(State("screen"), "MainMenuScreen");
    // LoseAt took the lives down to 0, so the menu has given the usual one back.
    EXPECT_EQ(State("lives"), 1);
}

TEST_F(CoreLoop, ARecordAnnouncesTowerJumpBeforeAChallengeBeforeTheLeaderboard) {
    player.Get<platform::IPreferences>().SetInt("tower_jump_unlock_distance", 1);
    // Each call must go farther than the one before, as only a record run makes these
    // announcements; hence 3, 8 and 15 metres.
    const auto leaveRecordRun = [&](float metres) {
        player.Get<GameManager>().PrepareSceneForEndless();
        LoseAt(metres);
        TapScreen();
        return State("screen");
    };
    // Three metres pass the first challenge's distance of 1 as well as tower jump's, and tower
    // jump is announced first. Eight metres newly pass 7. Fifteen pass nothing new, the next
    // distance being 500, so the leaderboard gets its turn.
    Data().ChallengeService().SetNormalChallengesUnlockDistance({1, 7, 500, 500});
    EXPECT_EQ(leaveRecordRun(3), "GameModeUnlockedUI");
    EXPECT_EQ(leaveRecordRun(8), "ChallengeUnlockedUI");
    EXPECT_FALSE(LeaderboardUI::Instance->IsActive());
    EXPECT_EQ(leaveRecordRun(15), "MainMenuScreen");
    EXPECT_TRUE(LeaderboardUI::Instance->IsActive());
}

TEST_F(CoreLoop, TheBackKeyLeavesTheMenuByModeAndDoesNothingInPlay) {
    PressBack();
    EXPECT_EQ(State("popups"), Json{"ConfirmExitPopup"});
    PressBack();
    EXPECT_TRUE(State("popups").empty());

    player.Do("load normal 1");
    PressBack();
    EXPECT_EQ(State("screen"), "GameModesScreen");
    // Back from the modes screen leads to the endless menu rather than to the loaded level: the
    // run started next shows the endless distance.
    PressBack();
    StartRun(player);
    PressBack();
    EXPECT_EQ(State("flow"), "GamePlay");
    EXPECT_TRUE(player.Sees("endlessDistanceText"));

    player.Do("load tower 1");
    PressBack();
    EXPECT_EQ(State("screen"), "GameModesScreen");
}

TEST_F(CoreLoop, TheSpaceKeyKicksInPlayAsATapDoes) {
    const auto inAir = [&] { return State("bottle")["inAir"].get<bool>(); };
    player.Do("key space");
    player.Wait(1);
    EXPECT_FALSE(inAir()) << "the menu's bottle waits for the start";
    EXPECT_EQ(State("flow"), "MainMenu");

    StartRun(player);
    player.Wait(0.3);  // past the first kick, which the start makes
    // The bottle must have landed first, or it would be in the air already and the key would prove
    // nothing.
    player.WaitUntil([&] { return !inAir(); });
    player.Do("key space");
    EXPECT_TRUE(inAir());
}

TEST_F(CoreLoop, TheBackKeyUndoesEachStepAwayFromTheMenu) {
    // A new player finds challenges and the leaderboard locked, as the next test shows; a record
    // of 500 opens them for these walks.
    Data().EndlessMode().SetEndlessModeRecord(500);
    Data().EndlessMode().SetEndlessModePlayed(true);
    Data().TaskProgressService().SetFirstTasksPopUpShow(true);
    // What the player can tell one place by. The two texts tell apart places that share the same
    // screen and popups.
    const auto view = [&] {
        return Json{State("screen"), State("popups"), player.Sees("resetTimerText"), player.Sees("collectedStarsText")};
    };
    // Keeps the view before each click as a stack, then presses back once for each and compares
    // from the top down. For gameModesBtn and TOWER JUMP that is two clicks out and two presses
    // home, each landing on the view left behind.
    const auto walkAndReturn = [&](std::initializer_list<const char*> clicks) {
        std::vector<Json> views;
        for (const char* control : clicks) {
            views.push_back(view());
            player.Click(control);
            player.Wait(0.6);
            // A click that changed nothing would make the way back pass without any meaning.
            EXPECT_NE(view(), views.back()) << control;
        }
        for (; !views.empty(); views.pop_back()) {
            PressBack();
            EXPECT_EQ(view(), views.back());
        }
    };
    walkAndReturn({"shopBtn"});
    walkAndReturn({"dailiesBtn"});
    walkAndReturn({"gameModesBtn", "TOWER JUMP"});
    walkAndReturn({"challengesBtn", "refillLivesBtn"});
    walkAndReturn({"settingsBtn", "rateButton"});
    walkAndReturn({"leaderboardBtn"});  // asks for a nickname
    Data().LeaderboardService().SetPlayerNickname("Ada");
    walkAndReturn({"leaderboardBtn"});
}

TEST_F(CoreLoop, LockedButtonsSayWhatUnlocksThem) {
    player.Click("challengesBtn");
    EXPECT_EQ(TextOf("hint"), fmt::format("REACH {}m TO UNLOCK", Data().ChallengeService().ChallengesUnlockDistance()));
    player.Click("goOutsideBtn");
    EXPECT_EQ(TextOf("hint"), "REACH LEVEL 15 TO UNLOCK");
    player.Click("leaderboardBtn");
    // Long enough for the last hint to fade, and for a screen wrongly opened by one of the clicks
    // to show.
    player.Wait(2.1);
    EXPECT_FALSE(player.Sees("hint"));
    EXPECT_EQ(State("screen"), "MainMenuScreen");
    EXPECT_TRUE(State("popups").empty());
}

TEST_F(CoreLoop, TheShopIsMarkedWhileGemsWouldBuyASkin) {
    const SceneObject& mark = *player.Get<UIRoot>().ScreensRoot().FindChild("enoughMoneyIconRoot");
    IPlayerProgressService& progress = Data().PlayerProgressService();
    // The mark comes on at exactly 1000 gems: 999 are not enough, one more is.
    progress.AddGems(999);
    EXPECT_FALSE(mark.IsActive());
    progress.AddGems(1);
    EXPECT_TRUE(mark.IsActive());
    // With every bottle owned there is nothing left to buy, so even 5000 more gems must not bring
    // the mark back.
    Data().BottleService().UnlockAllBottles();
    progress.AddGems(5000);
    EXPECT_FALSE(mark.IsActive());
}

TEST_F(CoreLoop, ARewardIsPaidAtOnceAndAnnouncedAgainWhenItArrives) {
    SceneObject& root = player.Get<UIRoot>().ScreensRoot();
    auto& effect = Instantiate<DailyWeeklyRewardVFX>(Template("ui/effects/reward_fly"), &root);
    std::vector<int> totals;
    // Collects each announced total. The amount is added as soon as the effect is shown, and the
    // arrival repeats the same total: 30, 30 and not 30, 60.
    Data().PlayerProgressService().OnChangeGems.Subscribe(&effect, [&](int gems) { totals.push_back(gems); });

    effect.Show(*root.FindChild("shopBtn"), root.FindChild("CrystalsPanel"), true, 30);
    EXPECT_THAT(totals, ElementsAre(30));
    player.WaitUntil([&] { return !effect.IsActive(); });
    EXPECT_THAT(totals, ElementsAre(30, 30));

    effect.Object().SetActive(false);
    // Here no flight takes place and the effect stays inactive, yet the gems are paid: 30 + 5 =
    // 35.
    effect.Show(root, root, true, 5);
    EXPECT_FALSE(effect.IsActive());
    EXPECT_EQ(Gems(), 35);
}

TEST_F(CoreLoop, TheLevelCompleteScreenMultipliesFreeOnceAndThenForAnAd) {
    player.Do("load normal 1");
    const int reward = player.Get<GameManager>().GemsReward();
    auto& screen = Instantiate<WindowUI>(Template("ui/results/level_complete"), &player.Get<UIRoot>().ScreensRoot());
    screen.Show();
    player.Click("rewardBtn");
    // The first use needs no ad. For a reward of 10 the gems go to 20, stay there while the later
    // offer waits for its ad, and then rise by three rewards to 50.
    EXPECT_EQ(Gems(), 2 * reward);
    player.Wait(1.2);
    EXPECT_EQ(TextOf("gemsLabel"), fmt::format("+{}", reward));
    player.Click("nextBtn");

    screen.Show();
    player.Click("noThanksBtn");
    screen.Show();
    // The way to decline is not there at once when the screen opens.
    EXPECT_FALSE(player.Sees("noThanksBtn"));
    player.Click("rewardBtn");
    EXPECT_EQ(Gems(), 2 * reward);
    WatchAd(player);
    EXPECT_EQ(Gems(), 5 * reward);
}

// The hint's line goes above the bottle, but a bottle stopped high up, after a late second tap, must not push it under
// the counters at the top of the screen or off it.
TEST_F(CoreLoop, TheDoubleJumpHintStaysOnTheScreenWhereverTheBottleStops) {
    StartRun(player);
    player.Wait(1);
    BottleControl& bottle = player.Get<BottleControl>();
    const RectTransform& hint = RectTransform::Of(
        *Engine::CurrentScene().Find<DoubleJumpTutorial>()->Object().FindChild("Spot/handObj/hintText"));
    const float top = static_cast<float>(Screen::Height());
    // Fractions of the screen's height, in rising order, since the search below moves the place
    // upwards only and starts from where the last round left the bottle.
    for (const float high : {0.45f, 0.75f, 0.95f}) {
        // Raises the place in small steps of the world until the camera shows it at the wanted
        // height; screen y grows upwards.
        Vec3 place = bottle.Position();
        while (Camera::Main()->WorldToScreenPoint(place).y < high * top) place.y += 0.05f;
        bottle.TeleportBottleToLocation(place);
        bottle.Freeze();
        DoubleJumpTutorial::ShowDoubleJumpTutorial.Raise(true);
        player.Do("frames 1");
        const Rect line = hint.ScreenRect();
        // Read after the frame, like the hint's rectangle, so both belong to the same view of the
        // camera.
        const float bottleY = Camera::Main()->WorldToScreenPoint(bottle.Position()).y;
        EXPECT_GE(line.min.x, 0) << high;
        EXPECT_LE(line.max.x, static_cast<float>(Screen::Width())) << high;
        EXPECT_LE(line.max.y, top - 300) << high << ": under the counters";
        EXPECT_GE(line.min.y, 0) << high;
        // Only the low bottle has room for the line above it. At 0.95 of the height it is too near
        // the top for that, so the line may sit elsewhere as long as it stays within the limits.
        if (high < 0.5f) {
            EXPECT_GT(line.min.y, bottleY) << "it reads first above the bottle";
        }
        DoubleJumpTutorial::ShowDoubleJumpTutorial.Raise(false);
    }
}

// The second level teaches the double jump by holding the bottle after the chair. One that comes there with both
// of its jumps spent (a double jump from the pouf before it) has nothing left to learn: held, it would count as stuck
// and the taught tap would kick it a third time, high over the sofa.
TEST_F(CoreLoop, TheDoubleJumpLessonHoldsOnlyABottleThatCanStillJumpAgain) {
    // Both cases share the tap that starts the run and the second one 61 frames later. The third
    // comes 59 frames on in the first case and 39 in the second, and that alone decides whether
    // the bottle still has a jump to spend.
    const struct {
        const char* way;
        std::vector<int> frameGaps;  // between the taps from the start
        bool held;
    } cases[] = {{"a hop from the chair", {61, 59}, true}, {"a double jump from the pouf", {61, 39}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        player.Do("load normal 2");
        player.Wait(0.5);
        player.Do("tap 756 960");
        for (const int gap : c.frameGaps) {
            player.Do(fmt::format("frames {}", gap));
            player.Do("tap 756 960");
        }
        player.Wait(0.7);
        const Json before = State("bottle");
        player.Wait(0.2);
        const Json reached = State("bottle");
        EXPECT_TRUE(reached["inAir"]);
        // Two readings 0.2 seconds apart are equal only if the bottle hangs still; in free flight
        // the height would have changed.
        EXPECT_EQ(reached["y"] == before["y"], c.held) << reached;
        EXPECT_EQ(player.Sees("hintText"), c.held);

        player.Do("tap 756 960");
        player.Do("frames 20");
        const Json after = State("bottle");
        // A held bottle is lifted by the taught tap. The other has no jump left, so after 20
        // frames it must not be higher than before.
        EXPECT_EQ(after["y"] > reached["y"], c.held) << "the tap " << (c.held ? "does not lift it" : "lifts it again");
        EXPECT_FALSE(player.Sees("hintText"));
        if (c.held) {
            player.Wait(3);
            EXPECT_FALSE(State("bottle")["dead"]) << "the taught double jump lands on the sofa";
        }
    }
}

TEST(ExtraGems, ArePaidOnceForAWatchedAd) {
    LocalPlayer player;
    // Set before the menu is reached, so that the offer does not depend on chance in this run.
    AlwaysOfferExtraGems(player);
    player.ReachMenu();
    player.Wait(1);
    LoseRun(player);
    player.WaitUntil([&] { return player.Sees("btnReward"); });
    player.Wait(0.55);  // the card takes no tap sooner
    // Kept in a variable of its own, because the iterator found in it is used for both taps.
    const Json controls = player.Do("ui")["controls"];
    const auto button = std::ranges::find_if(controls, [](const Json& each) { return each["name"] == "btnReward"; });
    ASSERT_NE(button, controls.end());
    for (int click = 0; click < 2; ++click) {  // a double click
        player.Do(fmt::format("tap {} {}", (*button)["x"].dump(), (*button)["y"].dump()));
        player.Do("frames 1");
    }
    // Nothing is paid for the click itself. After the one ad the total is 100; a second payment
    // from the double click would show as 200.
    EXPECT_EQ(player.State()["gems"], 0);
    WatchAd(player);
    EXPECT_EQ(player.State()["gems"], 100);
    EXPECT_EQ(player.State()["screen"], "GameOverScreen");
    EXPECT_FALSE(player.Sees("btnReward"));
}

// The banner that the service shows, or fails to show, at the bottom of the menu and of a run.
class Banner : public testing::TestWithParam<const char*> {};

TEST_P(Banner, TheBackdropAndTheBottomBandFollowTheBannerOnTheScreen) {
    // Declared before the player, so it is destroyed after it, and the settings are written before
    // the game starts.
    const support::TemporaryFolder folder;
    folder.Write("services.json", Json{{"ads", {{"banner", GetParam()}}}}.dump());
    LocalPlayer player({.dataFolder = folder.Path()});
    player.ReachMenu();
    player.Do("load normal 1");
    player.Wait(12);  // past two tries to show it again
    // One side is a string_view so that the text is compared and not the addresses of two C
    // strings.
    const bool onScreen = GetParam() == std::string_view("fill");
    EXPECT_EQ(player.Sees("bannerAd"), onScreen);
    EXPECT_EQ(BannerBackground::Instance->Object().FindInChildren<Image>()->IsEnabled(), onScreen);
    EXPECT_EQ(IAdsController::Instance->BannerEnabled(), onScreen) << "what the bottle's death check reads";
}

// GoogleTest allows no dashes in a test's name, so the parameter fail-to-show cannot serve as the
// suffix itself.
INSTANTIATE_TEST_SUITE_P(CoreLoop, Banner, testing::Values("fill", "fail-to-show"), [](const auto& info) {
    return info.param == std::string_view("fill") ? "Shown" : "NotShown";
});

}  // namespace
}  // namespace game
