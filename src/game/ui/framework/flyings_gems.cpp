/*
 * Plays a burst of gems and changes no balance. Show moves this object to targetFrom, switches the
 * label, restarts the tweens and starts Fly, which emits the particles and pulls them to targetTo
 * until the system stops playing. Hide leaves a running flight alone.
 */
#include "game/ui/framework/flyings_gems.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/tween_animation.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "game/ui/framework/particle_pull.h"

namespace game {
namespace {

const Registered<FlyingsGems> registered;

constexpr int kGemCount = 50;

}  // namespace

void FlyingsGems::Describe(Fields<FlyingsGems>& fields) {
    fields.Add("coinsParticles", &FlyingsGems::coinsParticles)
        .Add("particleSpeed", &FlyingsGems::particleSpeed)
        .Add("flyingGemsLabel", &FlyingsGems::flyingGemsLabel)
        .Add("targetFrom", &FlyingsGems::targetFrom)
        .Add("targetTo", &FlyingsGems::targetTo)
        .Add("flyingGemsTweeners", &FlyingsGems::flyingGemsTweeners);
}

void FlyingsGems::Show(bool showLabel) {
    Object().SetPosition(targetFrom->Position());
    flyingGemsLabel->Object().SetActive(showLabel);
    for (const Ref<TweenAnimation>& tweener : flyingGemsTweeners) tweener->Restart();
    StartWhileActive(Fly());
}

void FlyingsGems::Hide() {
    flyingGemsLabel->Object().SetActive(false);
}

Task FlyingsGems::Fly() {
    coinsParticles->Emit(kGemCount);
    while (coinsParticles->IsPlaying()) {
        // The target's position is read anew each frame, so the gems follow a counter that moves.
        PullParticles(*coinsParticles, targetTo->Position(), particleSpeed);
        co_await NextFrame();
    }
}

}  // namespace game
