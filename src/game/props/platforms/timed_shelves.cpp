/*
 * Runs two kinds of shelf on timers of their own, whatever the bottle does. RotatingShelf turns
 * its body with an endless tween, and ShelfTransparent loops in a task that waits for each fade
 * and pause to end before the next begins.
 */
#include "game/props/platforms/timed_shelves.h"

#include "engine/animation/tweens.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"

namespace game {

static const Registered<RotatingShelf, ShelfTransparent> registered;

void RotatingShelf::Describe(Fields<RotatingShelf>& fields) {
    fields.Add("rotationSpeed", &RotatingShelf::rotationSpeed).Add("rotateBackward", &RotatingShelf::rotateBackward);
}

void RotatingShelf::OnFirstFrame() {
    // Each angle is applied to the rotation the shelf started with, not to the last step, so
    // rounding errors cannot add up.
    const auto turnTo = [body = Ref(Object().Get<RigidBody>()), start = Object().Rotation()](float angle) {
        body->MoveRotation(FromEuler({0, 0, angle}) * start);
    };
    // A full turn ends where it began, so the loop restarts without a jump. At 5 seconds a turn
    // that is 72 degrees a second.
    TweenFloat(this, 0.0f, rotateBackward ? 360 : -360, rotationSpeed, turnTo).SetEase(Ease::Linear).LoopForever();
}

void ShelfTransparent::Describe(Fields<ShelfTransparent>& fields) {
    fields.Add("startDelay", &ShelfTransparent::startDelay)
        .Add("delayBetweenFade", &ShelfTransparent::delayBetweenFade)
        .Add("fadeInOutSpeed", &ShelfTransparent::fadeInOutSpeed)
        .Add("renderer", &ShelfTransparent::renderer)
        .Add("collider", &ShelfTransparent::collider);
}

Task ShelfTransparent::StartWithDelay() {
    co_await Seconds(startDelay);
    // With the default times one round takes 12 seconds, and the shelf is solid for 9 of them:
    // both fades and the pause between them.
    while (true) {
        co_await FadeIn();
        co_await Seconds(delayBetweenFade);
        co_await FadeOut();
        co_await Seconds(delayBetweenFade);
    }
}

Task ShelfTransparent::FadeIn() {
    collider->SetEnabled(true);
    const Tween fade = TweenFloat(this, renderer->OwnMaterial(), "_Transparency", 1, fadeInOutSpeed);
    co_await fade;
}

Task ShelfTransparent::FadeOut() {
    const Tween fade = TweenFloat(this, renderer->OwnMaterial(), "_Transparency", 0, fadeInOutSpeed);
    co_await fade;
    collider->SetEnabled(false);
}

}  // namespace game
