/*
 * Drives an Animator and a TweenAnimation on small scenes built from JSON and compares poses with
 * values worked out by hand. The animator tests share one badge, whose controller leads from Enter
 * to the looping Alert and also holds Use and Idle. Time passes either through Advance or through
 * frames of a sixtieth of a second. Throughout, a state that is left must give the object its rest
 * pose back.
 */
#include "engine/animation/animator.h"

#include <gmock/gmock.h>

#include "engine/animation/animator_controller.h"
#include "engine/animation/tween_animation.h"
#include "engine/scene/fields.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using support::Build;
using support::RunFrames;

class AnimatorTest : public support::EngineTest {
protected:
    // The icon rests at y 1 and scale 2. A track ending in + adds to the rest value and one ending
    // in * multiplies it, so Enter starts at y 5 and Alert swings the scale from 2 to 4.
    SceneObject& badge = Build(R"({
      "Animator": {"controller": {"triggers": {"show": "Enter"}, "states": {
        "Enter": {"next": "Alert", "tracks": {"Icon:position.y+": [[0, 4], [0.5, 0, "Linear"]]}},
        "Alert": {"loop": true, "tracks": {"Icon:scale*": [1, 2]}},
        "Use": {"tracks": {"Icon:active": [[0, true], [0.5, false, "Step"]]}},
        "Idle": {}}}},
      "children": [{"name": "Icon", "position": [3, 1, 0], "scale": 2}]})");
    Animator& animator = badge.Get<Animator>();
    SceneObject& icon = *badge.FindChild("Icon");
};

TEST_F(AnimatorTest, TriggersLeadThroughStatesThatLeaveNothingBehind) {
    animator.SetTrigger("show");
    EXPECT_EQ(icon.LocalPosition(), Vec3(3, 5, 0));
    EXPECT_EQ(animator.CurrentStateLength(), 0.5f);
    animator.Advance(0.25f);
    EXPECT_EQ(icon.LocalPosition(), Vec3(3, 3, 0));
    animator.Advance(0.25f);
    // Enter ends after exactly 0.5 seconds, so these 1.25 seconds belong to Alert. Its loop lasts
    // one second, which leaves it at 0.25: a factor of 1.25 on scale 2 gives 2.5.
    RunFrames(75);
    // Neither call may disturb the state: Alert is already playing and must not restart, and
    // onLeave names nothing in the controller.
    animator.SetTrigger("Alert");
    animator.SetTrigger("onLeave");
    EXPECT_EQ(animator.CurrentState(), "Alert");
    EXPECT_NEAR(icon.LocalScale().x, 2.5f, 1e-3);
    animator.SetTrigger("Idle");
    EXPECT_EQ(icon.LocalScale(), Vec3(2));
    EXPECT_EQ(icon.LocalPosition(), Vec3(3, 1, 0));
}

TEST_F(AnimatorTest, HoldsItsLastPoseUntilDisabledAndKeepsATriggerUntilEnabled) {
    animator.SetTrigger("Use");
    RunFrames(20);
    EXPECT_TRUE(icon.IsActiveSelf());
    RunFrames(40);
    EXPECT_FALSE(icon.IsActiveSelf());
    badge.SetActive(false);
    EXPECT_TRUE(icon.IsActiveSelf());

    // The trigger waits while the badge is inactive, and the ten frames don't count. Half a second
    // after enabling, the factor is 1.5 and the scale 3.
    animator.SetTrigger("Alert");
    RunFrames(10);
    badge.SetActive(true);
    RunFrames(30);
    EXPECT_NEAR(icon.LocalScale().x, 3, 1e-3);
}

// The cases are an unknown property, a next state that doesn't exist, keys that go back in time, a
// loop without tracks, and a trigger to a missing state.
TEST_F(AnimatorTest, ABrokenControllerIsRefused) {
    for (const char* members : {R"("states": {"A": {"tracks": {"wobble": [1]}}})", R"("states": {"A": {"next": "B"}})",
                                R"("states": {"A": {"tracks": {"scale": [[1, 0], [0.5, 1]]}}})",
                                R"("states": {"A": {"loop": true}})", R"("triggers": {"show": "A"})"}) {
        Assets::Reset();
        Assets::Provide("broken", fmt::format(R"({{"type": "AnimatorController", {}}})", members));
        EXPECT_THROW(Assets::Load<AnimatorController>("broken"), AssetError) << members;
    }
}

TEST_F(AnimatorTest, ATweenAnimationRestartsAndRewindsToItsFirstStart) {
    SceneObject& logo = Build(R"({"position": [0, 1, 0], "TweenAnimation":
        {"property": "position.y", "to": 4, "relative": true, "duration": 0.5, "ease": "Linear"}})");
    auto& animation = logo.Get<TweenAnimation>();
    // Rewinding before the first start must neither move the object nor start the animation.
    animation.Rewind();
    RunFrames(10);
    EXPECT_EQ(logo.LocalPosition().y, 1);
    for (int round = 0; round < 2; ++round) {
        animation.Restart();
        RunFrames(40);
        // The target is relative, 1 + 4. A second round that started from where the first ended
        // would reach 9.
        EXPECT_EQ(logo.LocalPosition().y, 5);
    }
    animation.Rewind();
    EXPECT_EQ(logo.LocalPosition().y, 1);
}

}  // namespace
}  // namespace engine
