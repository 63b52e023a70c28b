#include <gmock/gmock.h>

#include "game/play/bottle/bottle_control.h"
#include "support/screens_test.h"

namespace game {
namespace {

using namespace playtest;

// Blind taps end a run soon, after it has got far enough to be offered a second chance.
void LoseAfterAJump(Player& player) {
    player.WaitUntil([] { return IAdsController::Instance->IsRewardedLoaded(); });
    StartRun(player);
    player.WaitUntil(
        [&] {
            player.Do("tap 540 1000");
            player.Do("frames 4");
            return player.State()["screen"] == "SecondChanceScreen";
        },
        120);
}

// Where the first visible control of that name is, as "X Y", once there is one.
std::string AwaitPlaceOf(Player& player, const std::string& name) {
    std::string place;
    player.WaitUntil([&] {
        const Json ui = player.Do("ui");
        for (const Json& control : ui["controls"])
            if (control["name"] == name) place = fmt::format("{} {}", control["x"].dump(), control["y"].dump());
        return !place.empty();
    });
    return place;
}

// A finger that is down while the screen changes under it: what comes up there waits for the next press.
class HeldFinger : public support::ScreensTest {
protected:
    // The offer runs out with the finger on NO THANKS, put there before the result card comes up or just as it
    // does. The card shows the distance until the player taps it on purpose.
    void DeclineTheSecondChanceAsItRunsOut(bool downBeforeTheCard) {
        LoseAfterAJump(player);
        const std::string noThanks = AwaitPlaceOf(player, "noThanksBtn");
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
    LoseAfterAJump(player);
    player.Click("reviveBtn");
    player.Wait(3.5);
    player.Do("press " + AwaitPlaceOf(player, "adCloseBtn"));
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

// A finger on its way to CONTINUE as the offer runs out: the result card that takes its place, with its gems offer
// where CONTINUE stood, lets that tap fall through, whether it is a quick tap or a press held a little.
struct LateTap {
    double afterTheCard;  // seconds from the result card coming up to the finger landing
    int heldFrames;       // 0: a whole tap of two frames

    friend void PrintTo(const LateTap& tap, std::ostream* out) {
        *out << tap.afterTheCard << " s after the card, held " << tap.heldFrames << " frames";
    }
};

class TapAsTheOfferRunsOut : public testing::TestWithParam<LateTap> {
protected:
    TapAsTheOfferRunsOut() {
        AlwaysOfferExtraGems(player);
        player.ReachMenu();
        IAdsController::Instance->SetAdDelay(1000);
        player.Wait(1);
    }

    // Where that control stands on the second chance card of a lost endless run, once it is there.
    std::string LoseAndFind(const std::string& name) {
        LoseAfterAJump(player);
        return AwaitPlaceOf(player, name);
    }

    void TapAt(const std::string& place, int heldFrames) {
        if (heldFrames == 0) return (void)player.Do("tap " + place);
        player.Do("press " + place);
        player.Do(fmt::format("frames {}", heldFrames));
        player.Do("release");
    }

    support::LocalPlayer player;
};

TEST_P(TapAsTheOfferRunsOut, LeavesTheResultCardToTheNextTap) {
    const LateTap tap = GetParam();
    const std::string place = LoseAndFind("reviveBtn");
    player.WaitUntil([&] { return player.State()["screen"] == "GameOverScreen"; }, 10);
    player.Wait(tap.afterTheCard);
    TapAt(place, tap.heldFrames);
    player.Do("frames 2");
    EXPECT_EQ(player.State()["ad"], nullptr) << "no ad for gems";
    EXPECT_EQ(player.State()["screen"], "GameOverScreen");
    EXPECT_TRUE(player.Sees("endlessTravelledDistance"));
    EXPECT_TRUE(player.Sees("btnReward"));

    player.Wait(0.6);
    TapAt(place, tap.heldFrames);
    player.Do("frames 2");
    EXPECT_EQ(player.State()["ad"], "rewarded") << "the gems offer takes a tap aimed at it";
}

// The second tap of a double click on NO THANKS lands on the result card that follows, the record of the run on it.
TEST_P(TapAsTheOfferRunsOut, ThatDeclinedItLeavesTheRecordToTheNextTap) {
    const LateTap tap = GetParam();
    const std::string place = LoseAndFind("noThanksBtn");
    player.Click("noThanksBtn");
    ASSERT_EQ(player.State()["screen"], "GameOverScreen");
    player.Wait(tap.afterTheCard);
    TapAt(place, tap.heldFrames);
    player.Wait(0.5);
    EXPECT_EQ(player.State()["screen"], "GameOverScreen");
    EXPECT_EQ(player.TextOf("txtHeader"), "NEW RECORD!");
    EXPECT_EQ(player.State()["ad"], nullptr);
}

INSTANTIATE_TEST_SUITE_P(HeldFinger, TapAsTheOfferRunsOut,
                         testing::Values(LateTap{0.05, 0}, LateTap{0.2, 0}, LateTap{0.3, 0}, LateTap{0.42, 0},
                                         LateTap{0.05, 6}, LateTap{0.2, 6}, LateTap{0.3, 6}, LateTap{0.42, 3}),
                         [](const auto& info) {
                             return fmt::format("{}ms{}", std::lround(info.param.afterTheCard * 1000),
                                                info.param.heldFrames ? "Held" : "Tapped");
                         });

}  // namespace
}  // namespace game
