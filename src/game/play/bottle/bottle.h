#pragma once

#include <vector>

#include "engine/animation/tween.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace game {

class BottleControl;

// How a model squashes. A squash multiplier scales its height, a stretch multiplier its width and depth.
struct BottleAnimationConfig {
    static void Describe(Fields<BottleAnimationConfig>& fields);

    float timeOfAnimation = 0.5f;  // seconds, there and back
    float squashMultiplier = 0.6f;
    float stretchMultiplier = 1.2f;
    Ease jumpEase = Ease::OutBounce;
    float minLandingVelocity = 10;  // m/s; a slower landing is silent and does not squash
    float landingSquashMultiplier = 0.6f;
    float landingStretchMultiplier = 1.2f;
    float landingSquashTime = 0.25f;
    float landingReturnTime = 0.5f;
    Ease landingEase = Ease::OutBounce;
    bool logLandingVelocity = false;
};

// The root of a skin's model, which stands on its origin: squashes when the player's bottle jumps and lands.
class Bottle : public Component {
public:
    static void Describe(Fields<Bottle>& fields);
    static inline bool EnableLandingFX = true;  // remote configuration may switch the squashes off

    void PlayJumpSquashStretch();
    void PlayLandingSquashStretch(bool ignoreVelocityCheck);
    void PlaySquashStretch(float squashMultiplier, float stretchMultiplier, float squashTime, float returnTime,
                           Ease returnEase);

    // For tuning: a template can bind a button or an animation to these.
    void TestJumpSquashStretch() { PlayJumpSquashStretch(); }
    void TestLandingSquashStretch() { PlayLandingSquashStretch(true); }

    // The particles and trails under `vfx`.
    void StopVFX();
    void PlayVFX();
    void DisableVFX();

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLandJump();
    void OnSafeLand();

    Asset<BottleAnimationConfig> animationConfig;
    Ref<SceneObject> vfx;

    std::vector<Ref<ParticleSystem>> _particleSystems;
    std::vector<Ref<TrailRenderer>> _trailRenderers;
    Ref<BottleControl> _player;
    Tween _scaleSequence;
    Vec3 _initScale{1};
    float _magnitude = 0;  // m/s in the last frame; by the time a landing is reported the body has stopped
};

}  // namespace game
