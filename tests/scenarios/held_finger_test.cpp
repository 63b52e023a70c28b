#include <gmock/gmock.h>

#include "game/play/bottle/bottle_control.h"
#include "support/screens_test.h"

namespace game {
namespace {

using namespace playtest;

// A finger that is down while the screen changes under it: what comes up there waits for the next press.
class HeldFinger : public support::ScreensTest {
protected:
    // Blind taps end a run soon, after it has got far enough to be offered a second chance.
    void LoseAfterAJump() {
        player.WaitUntil([] { return IAdsController::Instance->IsRewardedLoaded(); });
        StartRun(player);
        player.WaitUntil(
            [&] {
                player.Do("tap 540 1000");
                player.Do("frames 4");
                return State("screen") == "SecondChanceScreen";
            },
            120);
    }

    // Where the first visible control of that name is, as "X Y", once there is one.
    std::string AwaitPlaceOf(const std::string& name) {
        std::string place;
        player.WaitUntil([&] {
            const Json ui = player.Do("ui");
            for (const Json& control : ui["controls"])
                if (control["name"] == name) place = fmt::format("{} {}", control["x"].dump(), control["y"].dump());
            return !place.empty();
        });
        return place;
    }

    // The offer runs out with the finger on NO THANKS, put there before the result card comes up or just as it
    // does. The card shows the distance until the player taps it on purpose.
    void DeclineTheSecondChanceAsItRunsOut(bool downBeforeTheCard) {
        LoseAfterAJump();
        const std::string noThanks = AwaitPlaceOf("noThanksBtn");
        if (downBeforeTheCard) player.Do("press " + noThanks);
        player.WaitUntil([&] { return State("screen") == "GameOverScreen"; });
        if (!downBeforeTheCard) player.Do("press " + noThanks);
        player.Wait(0.6);
        player.Do("release");
        player.Wait(1);
        EXPECT_EQ(State("screen"), "GameOverScreen");
        EXPECT_TRUE(player.Sees("endlessTravelledDistance"));

        player.Click("GameOverUI");
        player.WaitUntil([&] { return State("screen") != "GameOverScreen"; });
    }
};

TEST_F(HeldFinger, ThatDeclinedTheSecondChanceLeavesTheResultCardToTheNextTap) {
    DeclineTheSecondChanceAsItRunsOut(true);
}

TEST_F(HeldFinger, ThatLandsAsTheResultCardComesUpLeavesItToTheNextTap) {
    DeclineTheSecondChanceAsItRunsOut(false);
}

// The finger that closes the ad, held down a while, lets the run go on from the checkpoint and kicks nothing; the
// next tap jumps as ever.
TEST_F(HeldFinger, ThatClosesTheRevivingAdDoesNotKickTheBottle) {
    LoseAfterAJump();
    player.Click("reviveBtn");
    player.Wait(3.5);
    player.Do("press " + AwaitPlaceOf("adCloseBtn"));
    player.Wait(0.5);
    player.Do("release");
    player.Wait(0.5);
    EXPECT_EQ(State("flow"), "GamePlay");
    const Json bottle = State("bottle");
    EXPECT_FALSE(bottle["inAir"]);

    player.Do("tap 540 1000");
    player.Do("frames 5");
    EXPECT_TRUE(State("bottle")["inAir"]);
    EXPECT_GT(State("bottle")["y"].get<double>(), bottle["y"].get<double>());
}

}  // namespace
}  // namespace game
