/*
 * Takes tower jump and challenges through the screens: unlocking by a record, the tutorial, stars
 * and their reward, and putting an offer off. Most tests lower an unlock distance, set a record
 * with one short lost run and tap on until the announcement appears. From there they press the
 * buttons a player would, then compare the screen state with the stored data. Stars are either
 * written into the run context before a forced win or earned by playing the level through. Rewards
 * are measured as a difference in gems, so earlier earnings do not matter.
 */
#include <gmock/gmock.h>

#include "engine/ui/image.h"
#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_modes_service.h"
#include "game/data/i_tower_jump_mode.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/run_context.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/modes/tower_jump_level_item.h"
#include "platform/preferences.h"
#include "support/screens_test.h"

namespace game {
namespace {

using namespace playtest;
using testing::ElementsAre;

class GameModes : public support::ScreensTest {
protected:
    // Counted from the settings folder, so the star totals and level loops follow when levels are
    // added or removed.
    static int LevelCount() { return static_cast<int>(Assets::List("settings/tower").size()); }

    void OpenModes() {
        player.Click("gameModesBtn");
        AwaitScreen(player, "GameModesScreen");
    }
    void TapUntil(const std::string& screen) {
        player.WaitUntil([&] {
            // Taps only while the game over card is up, so that no tap reaches the screen being
            // waited for.
            if (State("screen") == "GameOverScreen") player.Do("tap 900 1000");
            return State("screen") == screen;
        });
        player.Wait(0.5);
    }
    // A first jump is a first record; whatever asks for a metre at most is unlocked by it.
    void SetARecordAndAwait(const std::string& screen) {
        StartRun(player);
        // Gives the first jump time to cover some distance before the run is lost.
        player.Wait(0.7);
        LoseRun(player);
        TapUntil(screen);
    }
    void UnlockTowerJump() {
        // The distance has to be lowered before the run, since that run's record is what triggers
        // the unlock.
        player.Get<platform::IPreferences>().SetInt("tower_jump_unlock_distance", 1);
        SetARecordAndAwait("GameModeUnlockedUI");
    }
    void UnlockTwoChallenges() {
        // The record reaches the two distances of 1 but neither 200 nor 250, so challenges one and
        // two open together.
        Data().ChallengeService().SetNormalChallengesUnlockDistance({1, 1, 200, 250});
        SetARecordAndAwait("ChallengeUnlockedUI");
    }
    void WinTowerLevel(int stars) {
        StartRun(player);
        // Puts the stars straight into the current run, before the win that turns them into the
        // level's result.
        player.Get<RunContext>().TowerJumpStars = stars;
        WinRun(player);
        TapUntil("GameModesScreen");
    }
};

TEST_F(GameModes, TowerJumpOpensAtItsRecordAndLeavingGoesBackToEndless) {
    // Just under the limit must still be locked; 150 exactly, set further down, must open it.
    Data().EndlessMode().SetEndlessModeRecord(149.9f);
    OpenModes();
    EXPECT_EQ(TextOf("unlockLevelText"), "REACH 150m TO UNLOCK");
    // The click is expected to fail, so it goes through the call whose reply says whether it
    // worked.
    EXPECT_EQ(player.Try("click TOWER JUMP")["ok"], false);
    player.Click("CLASSIC");
    EXPECT_EQ(State("screen"), "MainMenuScreen");
    EXPECT_EQ(State("mode"), "Normal");

    Data().EndlessMode().SetEndlessModeRecord(150);
    OpenModes();
    player.Click("TOWER JUMP");
    EXPECT_EQ(TextOf("collectedStarsText"), fmt::format("0/{}", 3 * LevelCount()));
    // The first press goes from the levels back to the list of modes, the second from there to the
    // menu.
    PressBack();
    EXPECT_TRUE(player.Sees("CLASSIC"));
    PressBack();
    EXPECT_EQ(State("screen"), "MainMenuScreen");
    EXPECT_EQ(State("mode"), "Endless");
}

TEST_F(GameModes, TheFirstTowerTeachesLeftRightWrappingAndTheStarAndTakesOnlyTheSideThatItTeaches) {
    const std::string left = "tap 200 1000", right = "tap 900 1000";
    const struct {
        std::string text, asked, refused;
        int movesBy;  // the sign of the way that the bottle ends up
    } lessons[] = {{"TAP ON THE LEFT SIDE TO JUMP LEFT", left, right, -1},
                   {"TAP ON THE RIGHT SIDE TO JUMP RIGHT", right, left, 1},
                   {"JUMP OFF-SCREEN TO GET THE OPPOSITE SIDE", right, left, -1}};
    UnlockTowerJump();
    player.Click("playNowGameModeBtn");
    StartRun(player);
    const BottleControl& bottle = *BottleControl::Instance;
    for (const auto& lesson : lessons) {
        const Vec3 held = bottle.Position();
        // The wrong side comes first: the lesson's text must stay and the bottle must hold its
        // place.
        player.Do(lesson.refused);
        player.Wait(0.3);
        ASSERT_EQ(TextOf("tutorialText"), lesson.text);
        EXPECT_LT(glm::distance(bottle.Position(), held), 0.05) << lesson.text;
        EXPECT_FALSE(Data().TowerJumpMode().TowerJumpTutorialPassed());

        player.Do(lesson.asked);
        player.Wait(0.1);
        EXPECT_EQ(TextOf("tutorialText"), "");
        player.Wait(1.5);
        // Multiplying by the expected sign makes one check serve both ways: from x 1 to -1 with a
        // sign of -1 gives 2, while a move the wrong way comes out negative.
        EXPECT_GT((bottle.Position().x - held.x) * lesson.movesBy, 0.5) << lesson.text;
    }
    EXPECT_EQ(TextOf("tutorialText"), "COLLECT AT LEAST 1 STAR TO UNLOCK NEXT LEVEL");
    player.Click("tapToContinueButton");
    EXPECT_EQ(TextOf("tutorialText"), "");
    // The flag is still unset when each lesson begins, and must be set once the closing message
    // has been dismissed.
    EXPECT_TRUE(Data().TowerJumpMode().TowerJumpTutorialPassed());

    // Two more jumps to the right have to collect one star each, so play goes on normally after
    // the lessons.
    for (const int stars : {1, 2}) {
        player.Do(right);
        player.Wait(1.5);
        EXPECT_EQ(player.Get<RunContext>().TowerJumpStars, stars);
    }
}

// The stars of the first level, as the level list shows them: true where one is bright and full.
std::vector<bool> FirstLevelStars(support::LocalPlayer& player) {
    const auto tiles = player.Get<UIRoot>().ScreensRoot().FindAllInChildren<TowerJumpLevelItem>();
    SceneObject& stars = *tiles.at(0)->Object().FindChild("starsObj");
    std::vector<bool> bright;
    for (const char* star : {"First", "Second", "Third"})
        bright.push_back(stars.FindChild(star)->Get<Image>().GetColor() == Color(1));
    return bright;
}

TEST_F(GameModes, AnOpenLevelWithoutAResultKeepsItsStarsBrightAndAWinLightsOnlyThoseWon) {
    UnlockTowerJump();
    player.Click("playNowGameModeBtn");
    OpenModes();
    player.Click("TOWER JUMP");
    // Without a result the stars show what can be won, so all three are bright; after a win with 2
    // the third goes dark.
    EXPECT_THAT(FirstLevelStars(player), ElementsAre(true, true, true));
    player.Click("LEVEL 01");
    WinTowerLevel(2);
    EXPECT_THAT(FirstLevelStars(player), ElementsAre(true, true, false));
}

TEST_F(GameModes, EveryStarOfTowerJumpPaysItsRewardOnce) {
    UnlockTowerJump();
    player.Click("playNowGameModeBtn");
    // Finishes the first level with no star, so the second must stay locked and the click on it
    // leave the screen as it is.
    WinTowerLevel(0);
    player.Try("click LEVEL 02");
    EXPECT_EQ(State("screen"), "GameModesScreen") << "a win without a star opens nothing";

    // Starts again at level 1, which was won without stars. The reward must not be claimable
    // before any of these wins.
    for (int level = 1; level <= LevelCount(); ++level) {
        EXPECT_TRUE(player.Sees("COLLECT ALL\nTHE STARS TO WIN"));
        player.Click(fmt::format("LEVEL {:02}", level));
        // Stops the test if the wrong level opened, because the stars would then be credited
        // elsewhere.
        ASSERT_EQ(player.Get<RunContext>().TowerJumpLevelIndex, level);
        WinTowerLevel(3);
    }
    // Read after the last win, so the difference below is the reward alone.
    const int gems = Gems();
    player.Click("claimRewardBtn");
    EXPECT_EQ(Gems(), gems + 500);
    EXPECT_TRUE(Data().BottleService().IsBottleUnlocked(EBottleType::UniqueSkin1));

    for (int press = 0; press < 2; ++press) PressBack();  // the reward window, the levels
    player.Click("TOWER JUMP");
    EXPECT_TRUE(player.Sees("CLAIMED"));
    EXPECT_FALSE(player.Sees("claimRewardBtn"));
}

// The whole way in play: the record opens tower jump, the first level teaches on the way, and the stars of all the
// levels, each won with all three, earn the reward once.
TEST_F(GameModes, ARecordLeadsThroughTheTutorialAndEveryLevelToTheAllStarsReward) {
    UnlockTowerJump();
    player.Click("playNowGameModeBtn");
    for (int level = 1; level <= LevelCount(); ++level) {
        // The first level is entered through the unlock screen's button, so only later ones are
        // picked from the list.
        if (level > 1) player.Click(fmt::format("LEVEL {:02}", level));
        StartRun(player);
        const Json run = player.Do("rush");
        ASSERT_EQ(run["won"], true) << level;
        TapUntil("GameModesScreen");
        EXPECT_EQ(Data().TowerJumpMode().GetTowerJumpLevelResult(level), 3) << level;
        EXPECT_EQ(TextOf("collectedStarsText"), fmt::format("{}/{}", 3 * level, 3 * LevelCount()));
    }
    EXPECT_TRUE(Data().TowerJumpMode().TowerJumpTutorialPassed());
    const int gems = Gems();
    player.Click("claimRewardBtn");
    // A second press may be refused or may land; in both cases the gems must grow by 500 just
    // once.
    player.Try("click claimRewardBtn");
    EXPECT_EQ(Gems(), gems + 500);
    EXPECT_TRUE(Data().BottleService().IsBottleUnlocked(EBottleType::UniqueSkin1));
    player.Click("tapToContinueBtn");
    EXPECT_TRUE(player.Sees("CLAIMED"));
    EXPECT_EQ(Gems(), gems + 500);
}

TEST_F(GameModes, MaybeLaterTakesThreeSecondsToAppearAndGoesOnAfterAnInterstitial) {
    UnlockTowerJump();
    // Removes the waiting time between ads, so that putting the offer off can show an interstitial
    // at once.
    IAdsController::Instance->SetAdDelay(0);
    // Too early: the back press must do nothing while the later button is not there yet.
    PressBack();
    EXPECT_TRUE(player.Sees("playNowGameModeBtn"));
    EXPECT_FALSE(player.Sees("gameModeMaybeLaterBtn"));

    // The half second at the end of TapUntil and these 2.5 make up the three seconds.
    player.Wait(2.5);
    PressBack();
    EXPECT_EQ(State("ad"), "interstitial");
    WatchAd(player);
    EXPECT_EQ(State("screen"), "MainMenuScreen");
    EXPECT_EQ(State("mode"), "Endless");
    // Putting the offer off keeps the mode unlocked and still marked as new.
    EXPECT_TRUE(Data().GameModesService().IsModeUnlocked(GameMode::TowerJump));
    EXPECT_TRUE(Data().GameModesService().NewGameModeUnlocked());
}

TEST_F(GameModes, AChallengeThatWasPutOffTakesNoSecondAnswerAfterTheInterstitial) {
    UnlockTwoChallenges();
    IAdsController::Instance->SetAdDelay(0);
    const int lives = Data().ChallengeService().ChallengeHealth();
    player.Wait(3);
    PressBack();
    player.Wait(3.5);
    player.Click("adCloseBtn");
    player.Do("frames 2");
    // Comes two frames after the ad closes, as a second answer to an offer already put off. It
    // must neither start the challenge nor cost a life.
    player.Do("click playNowBtn");
    player.Wait(0.5);
    EXPECT_EQ(State("screen"), "MainMenuScreen");
    EXPECT_EQ(Data().ChallengeService().ChallengeHealth(), lives);
}

TEST_F(GameModes, TheFurthestChallengeIsAnnouncedAndCostsALife) {
    UnlockTwoChallenges();
    EXPECT_EQ(TextOf("challengeNumberText"), "CHALLENGE #02");
    // With no life left the button must bring up the refill popup and leave the announcement in
    // place beneath it, so it can be pressed again later.
    Data().ChallengeService().SetChallengeHealth(0);
    player.Click("playNowBtn");
    EXPECT_THAT(State("popups"), ElementsAre("RefillLivesPopup"));
    EXPECT_EQ(State("screen"), "ChallengeUnlockedUI");
    player.Wait(1);
    player.Click("refillLivesBackBtn");

    Data().ChallengeService().SetChallengeHealth(2);
    player.Click("playNowBtn");
    EXPECT_EQ(State("mode"), "Challenge");
    EXPECT_EQ(State("flow"), "GamePlay");
    // Starting takes one of the two lives, and takes it at the start instead of at a loss.
    EXPECT_EQ(Data().ChallengeService().ChallengeHealth(), 1);
    const Json started{{"ab_group", "undefined"}, {"challenge_number", 2}, {"challenge_difficulty", "normal"}};
    // Compares whole objects, so an extra or missing field fails as well as a wrong value, and a
    // second start event would too.
    EXPECT_THAT(TakeEvents("challenge_start"), ElementsAre(started));
}

}  // namespace
}  // namespace game
