/*
 * Plays the game frame by frame and checks the bottle's jump, its number of jumps, burning,
 * landing effects and testing keys. A test launches the game, acts through taps, hops, key
 * commands or direct calls, runs frames and then reads the bottle's state, colour or recorded
 * sounds. Key input, text focus and the landing switch are global, so the code that changes them
 * puts them back.
 */
#include "game/play/bottle/bottle.h"

#include <gmock/gmock.h>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "support/play_test.h"

namespace {

using namespace game;
using support::RunFrames;
using testing::Contains;
using testing::Not;

class BottleTest : public support::PlayTest {
protected:
    static Color ModelColor() { return Bottle().Object().FindInChildren<MeshRenderer>()->OwnMaterial().GetColor(); }
};

TEST_F(BottleTest, JumpsTurnsOnceAndLandsWithoutABounce) {
    Launch();
    const Vec3 start = Bottle().Position();
    float apex = 0;
    float turned = 0;
    const int landings = Bottle().TotalLanded();
    TapAt(540);
    for (float angle = 0; Bottle().IsInAir(); RunFrames(1)) {
        apex = std::max(apex, Bottle().Position().y - start.y);
        // Repeat wraps the difference into one turn, so a step from 350 to 10 degrees counts as
        // 20. A step back by 1 would count as 359, so a sum near 360 also rules out turning back.
        const float before = std::exchange(angle, BodyAngle(Bottle().Object().Rotation()));
        turned += Repeat(angle - before, 360);
    }
    EXPECT_NEAR(apex, 2.38, 0.03);
    EXPECT_NEAR(turned, 360, 1);
    const Vec3 landing = Bottle().Position();
    EXPECT_NEAR(landing.x - start.x, 2.3, 0.05);
    for (int frame = 0; frame < 60; ++frame, RunFrames(1))
        ASSERT_LT(glm::distance(Bottle().Position(), Vec3(landing.x, start.y, 0)), 0.01) << frame;
    EXPECT_EQ(Bottle().TotalLanded(), landings + 1);
    EXPECT_THAT(TakeSounds(), testing::IsSupersetOf({"bottle_jump", "bottle_landing"}));
}

TEST_F(BottleTest, HasTwoJumpsUnlessAPropGivesOrTakesThem) {
    Launch();
    const auto kicks = [] {
        // The frames let gravity slow the bottle, so a higher speed right after the tap shows that
        // the tap kicked it.
        RunFrames(10);
        const float before = Bottle().Body().Velocity().y;
        Tap();
        return Bottle().Body().Velocity().y > before;
    };
    EXPECT_TRUE(kicks());
    EXPECT_TRUE(kicks());
    EXPECT_FALSE(kicks());
    Bottle().ResetJumps();
    EXPECT_TRUE(kicks());
    Bottle().DisableJumps();
    EXPECT_FALSE(kicks());
    Bottle().Freeze();  // motionless in the air counts as stuck
    EXPECT_TRUE(kicks());
}

TEST_F(BottleTest, BurntTwiceGetsItsColoursBack) {
    Launch();
    const Color original = ModelColor();
    Bottle().Effects().Burn();
    // A second burn must not take black for the original colour, or the reset would bring black
    // back.
    Bottle().Effects().Burn();
    EXPECT_EQ(ModelColor(), kBlack);
    Bottle().Effects().ResetEffects();
    EXPECT_EQ(ModelColor(), original);
}

TEST_F(BottleTest, FireCostsOneLifeAndThenTheRun) {
    Launch();
    Context().SetEndlessLives(2);
    Hop();
    Bottle().OnTouchedFireGrill(nullptr);
    // The second touch comes right after the first and costs nothing, so one of 2 lives is left.
    // The colour is still black after 55 frames and back after 65; the next touch then takes the
    // last life.
    Bottle().OnTouchedFireGrill(nullptr);
    RunFrames(55);
    EXPECT_EQ(Context().EndlessLives(), 1);
    EXPECT_EQ(ModelColor(), kBlack);
    RunFrames(10);
    EXPECT_NE(ModelColor(), kBlack);
    Bottle().OnTouchedFireGrill(nullptr);
    EXPECT_TRUE(Bottle().IsDead());
    EXPECT_EQ(ModelColor(), kBlack);
}

TEST_F(BottleTest, LandsSilentlyWithoutTheLandingEffects) {
    Launch();
    game::Bottle::EnableLandingFX = false;
    Hop();
    // The switch is static and would silence the landings of later tests if it stayed off.
    game::Bottle::EnableLandingFX = true;
    EXPECT_THAT(TakeSounds(), Not(Contains("bottle_landing")));
}

// Left Shift slows the game down while it is held.
bool IsSlowedByShift() {
    Input::FeedKey("left shift", true);
    RunFrames(2);
    const bool slowed = Time::Scale() < 1;
    Input::FeedKey("left shift", false);
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
    return slowed;
}

TEST_F(BottleTest, GivesPlayersNoSlowMotionAndNoKickInTheMenu) {
    Launch();
    player->Do("key space");
    EXPECT_FALSE(Bottle().IsInAir());
    EXPECT_FALSE(IsSlowedByShift());
}

TEST_F(BottleTest, ObeysTheTestingKeysForDevelopersInPlayWhoAreNotTyping) {
    app::LaunchOptions options;
    options.engine.developerMode = true;
    Launch(options);
    const Vec3 waiting = Bottle().Position();
    player->Do("key space");
    RunFrames(120);
    EXPECT_EQ(Bottle().Position(), waiting) << "the bottle of the menu's level jumped";
    EXPECT_FALSE(Bottle().IsDead());

    player->Do("click playBtn");
    // The bottle may not have left the ground in the first frames after the click, so at least 10
    // pass before standing still ends the wait. The bound of 300 keeps a bottle that does not land
    // from hanging the test.
    for (int frame = 0; frame < 300 && (Bottle().IsInAir() || frame < 10); ++frame) RunFrames(1);
    ASSERT_FALSE(Bottle().IsInAir());
    Input::SetTextFocused(true);
    player->Do("key space");
    EXPECT_FALSE(Bottle().IsInAir());
    EXPECT_FALSE(IsSlowedByShift());
    Input::SetTextFocused(false);
    // One frame passes without text focus before the same keys are tried again and have to work.
    RunFrames(1);
    EXPECT_TRUE(IsSlowedByShift());
    player->Do("key space");
    EXPECT_TRUE(Bottle().IsInAir());
}

}  // namespace
