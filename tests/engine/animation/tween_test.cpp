/*
 * Checks tweens and sequences by running an exact number of frames, 60 to the second, and
 * comparing the target's values. The helpers build a linear slide along x, callbacks that append
 * to notes, and routines that wait for a tween; the order of the notes then tells what ran and
 * when. Tweens belong to an owner and act on a target, and either one can end them early. Since
 * the slides are linear, expected positions can be worked out from the frame count.
 */
#include <gmock/gmock.h>

#include "engine/animation/tweens.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/material.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using support::RunFrames;
using testing::ElementsAre;

class TweenTest : public support::EngineTest {
protected:
    Tween Slide(float to, float seconds) {
        return TweenLocalPosition(&owner, object, EAxis::X, to, seconds).SetEase(Ease::Linear);
    }
    Action Note(std::string text) {
        return [this, text] { notes.push_back(text); };
    }
    float X() const { return object->LocalPosition().x; }

    // Takes the tween by value because the routine outlives the call, and callers may pass a
    // temporary. Awaiting gives true for a tween that ran to its end and false for one that was
    // killed.
    Task NoteEnd(Tween tween) {
        const bool completed = co_await tween;
        notes.emplace_back(completed ? "completed" : "killed");
    }
    Task FadeOut(Material* material) {
        co_await TweenFloat(&owner, *material, "_Transparency", 0, 0.5f);
        notes.emplace_back("faded");
    }

    Ref<SceneObject> object = SceneObject::Create("Thing");
    std::vector<std::string> notes;
};

// OutBack and OutElastic go above 1 on their way, and Step stays at 0 until the very end.
TEST(Ease, MatchesTheStandardCurves) {
    const struct {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::InOutSine, 0.25f, 0.14645f},  {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutBounce, 0.5f, 0.76563f},   {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::OutElastic, 0.15f, 1.35355f}, {Ease::Step, 0.99f, 0},
    };
    for (const auto& c : cases) EXPECT_NEAR(Eased(c.ease, c.t), c.expected, 1e-4) << EnumName(c.ease);
}

TEST_F(TweenTest, StartsFromWhereItsTargetIsAfterTheDelayAndEndsOnTheFrame) {
    const Tween tween = Slide(10, 0.5f).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
    RunFrames(29);
    EXPECT_TRUE(notes.empty());
    // The move happens one frame before the delay is over, so the tween must start from 4. Sixteen
    // frames later it is 0.25 seconds in, halfway from 4 to 10. The y of 1 must survive, as only x
    // is animated.
    object->SetLocalPosition({4, 1, 0});
    RunFrames(16);
    EXPECT_NEAR(X(), 7, 1e-4);
    RunFrames(15);
    EXPECT_EQ(object->LocalPosition(), Vec3(10, 1, 0));
    EXPECT_THAT(notes, ElementsAre("start", "end"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, LoopsPausesAndRewinds) {
    const Tween tween = Slide(6, 0.5f).LoopForever(ELoop::Yoyo);
    RunFrames(40);
    // Frame 40 is 10 frames into the way back: 6 - 6 * 10 / 30 = 4.
    EXPECT_NEAR(X(), 4, 1e-4);
    tween.Pause();
    RunFrames(10);
    EXPECT_NEAR(X(), 4, 1e-4);
    tween.Rewind();
    // Rewinding doesn't resume a paused tween, so it stays at the start until Play.
    RunFrames(10);
    EXPECT_EQ(X(), 0);
    tween.Play();
    RunFrames(65);
    // 65 frames are two full legs and 5 frames of a third, which goes forward again: 6 * 5 / 30 =
    // 1.
    EXPECT_NEAR(X(), 1, 1e-4);
}

TEST_F(TweenTest, OnlyRealTimeTweensPlayWhileTheGameIsPaused) {
    Time::SetScale(0);
    DelayedCall(&owner, 0.1f, Note("game"));
    Sequence(&owner).AppendInterval(0.1f).AppendCallback(Note("real")).UseRealTime();
    RunFrames(30);
    EXPECT_THAT(notes, ElementsAre("real"));
}

TEST_F(TweenTest, ASequencePlaysItsStepsInTurnForwardAndBack) {
    Sequence(&owner)
        .Append(Slide(6, 0.5f))
        .Join(TweenScale(&owner, object, 2, 0.25f))
        .AppendCallback(Note("middle"))
        .AppendInterval(0.5f)
        .Append(Slide(12, 0.5f))
        .SetLoops(2, ELoop::Yoyo)
        .OnComplete(Note("end"));
    // One pass lasts 1.5 seconds, or six samples, and the second pass mirrors it. The three sixes
    // in a row are the end of the first slide and the pause. The second slide starts from the 6
    // that the first one reached.
    for (const float expected : {3, 6, 6, 6, 9, 12, 9, 6, 6, 6, 3, 0}) {
        RunFrames(15);
        EXPECT_NEAR(X(), expected, 1e-3);
    }
    EXPECT_EQ(object->LocalScale(), Vec3(1));
    // The callback fires on the way forward but not on the way back.
    EXPECT_THAT(notes, ElementsAre("middle", "end"));
    EXPECT_EQ(ActiveTweenCount(), 0);
}

TEST_F(TweenTest, ARestartingSequenceSkipsNoCallbackAtItsEdges) {
    // 0.11 seconds is not a whole number of frames, so a loop ends in the middle of one. The
    // closing callback of one pass and the opening one of the next must both still run, in order.
    Sequence(&owner).AppendCallback(Note("a")).Append(Slide(1, 0.11f)).AppendCallback(Note("b")).SetLoops(3);
    RunFrames(60);
    EXPECT_THAT(notes, ElementsAre("a", "b", "a", "b", "a", "b"));
}

TEST_F(TweenTest, EndsSilentlyWithItsOwnerOrTargetOrWhenKilled) {
    auto shortLived = std::make_unique<Owner>();
    SceneObject& doomed = SceneObject::Create("Doomed");
    DelayedCall(shortLived.get(), 0.2f, Note("owner"));
    TweenScale(&owner, doomed, 2, 0.2f).OnComplete(Note("target"));
    Sequence(&owner).Append(Slide(1, 0.2f)).OnComplete(Note("sequence"));
    DelayedCall(&owner, 0.2f, Note("bystander"));
    RunFrames(3);
    shortLived.reset();
    doomed.Destroy();
    // The slide belongs to a sequence, so killing the tweens of its target must end the whole
    // sequence without its completion callback.
    KillTweens(object);
    RunFrames(30);
    EXPECT_THAT(notes, ElementsAre("bystander"));
    // Killing leaves the value where it was: 3 frames of 12 is a quarter of the way.
    EXPECT_NEAR(X(), 0.25f, 1e-4);
}

TEST_F(TweenTest, CallbacksMayKillReplaceAndThrow) {
    Tween tween;
    // The lambda refers to the variable, which holds the sequence by the time the callback runs.
    // The kill must stop the sequence before its next callback.
    tween = Sequence(&owner).AppendCallback([&] { tween.Kill(); }).AppendCallback(Note("after the kill"));
    Slide(1, 0.1f).OnComplete([&] { Slide(5, 0.1f).OnComplete(Note("second")); });
    // An exception ends this tween after a single report. Otherwise it would go on pulling x
    // towards 1, and the final value would not be 5.
    Slide(1, 1).OnUpdate([] { throw std::runtime_error("once"); });
    RunFrames(30);
    EXPECT_THAT(notes, ElementsAre("second"));
    EXPECT_EQ(X(), 5);
    EXPECT_EQ(errors.Take().size(), 1u);
}

TEST_F(TweenTest, ARoutineAwaitsItsEnd) {
    Material material;
    material.SetFloat("_Transparency", 1);
    const Tween cutShort = Slide(1, 5);
    owner.Start(NoteEnd(cutShort));
    owner.Start(NoteEnd(Slide(1, 0.1f)));
    owner.Start(FadeOut(&material));
    // Enough for the fade of 30 frames, while the five-second slide is still running when it is
    // killed.
    RunFrames(31);
    cutShort.Kill();
    RunFrames(1);
    EXPECT_THAT(notes, ElementsAre("completed", "faded", "killed"));
    EXPECT_EQ(material.GetFloat("_Transparency"), 0);
}

TEST_F(TweenTest, TurnsTheShortWaySpinsTheLongWayAndShakesBackToRest) {
    TweenRotation(&owner, object, {0, 0, 340}, 1).SetEase(Ease::Linear);
    RunFrames(30);
    // From 0 to 340 the short way is 20 degrees backwards, so halfway is -10, read as 350.
    EXPECT_NEAR(object->Euler().z, 350, 0.01);
    KillTweens(&owner);

    TweenSpin(&owner, object, {0, 0, 360}, 1).SetEase(Ease::Linear);
    RunFrames(15);
    // A spin adds its full angle instead: a quarter of 360 on top of 350 is 440, which reads as
    // 80. The shake below starts from there and must return to it.
    EXPECT_NEAR(object->Euler().z, 80, 0.01);
    KillTweens(&owner);

    Random untouched = Random::Game();
    ShakeRotation(&owner, object, 1, {.strength = 10});
    RunFrames(6);
    EXPECT_GT(object->Euler().z, 85);
    RunFrames(54);
    EXPECT_NEAR(object->Euler().z, 80, 0.01);
    // The shake must leave the game's random numbers as they were.
    EXPECT_EQ(Random::Game().Next(), untouched.Next());
}

TEST_F(TweenTest, TipsAKinematicBody) {
    SceneObject& chair = support::Build(R"({"RigidBody": {"isKinematic": true}, "BoxCollider": {}})");
    TweenRotation(&owner, chair.Get<RigidBody>(), {0, 0, 45}, 0.5f);
    // One frame more than the tween's 30 before the object's own angle is compared, since here the
    // target is the body and not the object.
    RunFrames(31);
    EXPECT_NEAR(chair.Euler().z, 45, 0.01);
}

}  // namespace
}  // namespace engine
