/*
 * Animates the bottle's scale on jumps and landings and controls its particles and trails. On its
 * first frame the bottle subscribes to BottleControl's events, and the handlers start a squash
 * followed by a return to the initial scale. The speed sampled in OnFrame decides whether a
 * landing is hard enough to show. Numbers and easing come from a shared configuration, without
 * which neither sound nor animation is played.
 */
#include "game/play/bottle/bottle.h"

#include "engine/animation/particle_system.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/registry.h"
#include "game/play/bottle/bottle_control.h"

namespace game {

static const Registered<Bottle, BottleAnimationConfig> registered;

void BottleAnimationConfig::Describe(Fields<BottleAnimationConfig>& fields) {
    using Config = BottleAnimationConfig;
    fields.Add("timeOfAnimation", &Config::timeOfAnimation)
        .Add("squashMultiplier", &Config::squashMultiplier)
        .Add("stretchMultiplier", &Config::stretchMultiplier)
        .Add("jumpEase", &Config::jumpEase)
        .Add("minLandingVelocity", &Config::minLandingVelocity)
        .Add("landingSquashMultiplier", &Config::landingSquashMultiplier)
        .Add("landingStretchMultiplier", &Config::landingStretchMultiplier)
        .Add("landingSquashTime", &Config::landingSquashTime)
        .Add("landingReturnTime", &Config::landingReturnTime)
        .Add("landingEase", &Config::landingEase)
        .Add("logLandingVelocity", &Config::logLandingVelocity);
}

void Bottle::Describe(Fields<Bottle>& fields) {
    fields.Add("animationConfig", &Bottle::animationConfig)
        .Add("vfx", &Bottle::vfx)
        .Bindable("TestJumpSquashStretch", &Bottle::TestJumpSquashStretch)
        .Bindable("TestLandingSquashStretch", &Bottle::TestLandingSquashStretch);
}

void Bottle::OnCreate() {
    // Without vfx both lists stay empty, and StopVFX and PlayVFX do nothing.
    if (!vfx) return;
    _particleSystems = vfx->FindAllInChildren<ParticleSystem>();
    _trailRenderers = vfx->FindAllInChildren<TrailRenderer>();
}

void Bottle::OnFirstFrame() {
    // The scale that all squashes start from and return to, so it has to be read before the first
    // one plays.
    _initScale = Object().LocalScale();
    _player = BottleControl::Instance;
    // With no BottleControl there are no events and no speed, but the bottle can still be animated
    // through the Test methods.
    if (!_player) return;
    _player->OnLandJump.Subscribe(this, &Bottle::OnLandJump);
    _player->OnSafeLand.Subscribe(this, &Bottle::OnSafeLand);
}

void Bottle::OnFrame() {
    // Landing handlers use this sample from the latest frame, not the speed at the moment of the
    // event.
    if (_player) _magnitude = glm::length(_player->Body().Velocity());
}

void Bottle::OnLandJump() {
    if (EnableLandingFX) PlayJumpSquashStretch();
}

void Bottle::OnSafeLand() {
    if (EnableLandingFX) PlayLandingSquashStretch(false);
}

void Bottle::PlayJumpSquashStretch() {
    if (!animationConfig) return;
    const BottleAnimationConfig& config = *animationConfig;
    // A timeOfAnimation of 0.4 gives 0.2 for the squash and 0.2 for the return.
    const float half = config.timeOfAnimation / 2;
    PlaySquashStretch(config.squashMultiplier, config.stretchMultiplier, half, half, config.jumpEase);
}

void Bottle::PlayLandingSquashStretch(bool ignoreVelocityCheck) {
    if (!animationConfig) return;
    const BottleAnimationConfig& config = *animationConfig;
    // With a minimum of 3, a landing at 2.5 gets neither sound nor squash. Passing true for
    // ignoreVelocityCheck skips the test.
    if (!ignoreVelocityCheck && _magnitude < config.minLandingVelocity) return;
    Audio::Play("bottle_landing");
    PlaySquashStretch(config.landingSquashMultiplier, config.landingStretchMultiplier, config.landingSquashTime,
                      config.landingReturnTime, config.landingEase);
    if (config.logLandingVelocity) Log::Warning("Landing squash velocity: {0}", static_cast<int>(_magnitude));
}

void Bottle::PlaySquashStretch(float squashMultiplier, float stretchMultiplier, float squashTime, float returnTime,
                               Ease returnEase) {
    // The running sequence is stopped and the scale restored first. Otherwise two sequences would
    // work on the same scale, and a new squash would start from a half-deformed bottle.
    _scaleSequence.Kill();
    Object().SetLocalScale(_initScale);
    // Height takes the squash factor and both widths the stretch factor: a scale of 1, 1, 1 with
    // squash 0.8 and stretch 1.2 becomes 1.2, 0.8, 1.2.
    const Vec3 squashed = _initScale * Vec3(stretchMultiplier, squashMultiplier, stretchMultiplier);
    _scaleSequence = Sequence(this)
                         .Append(TweenScale(this, Object(), squashed, squashTime))
                         .Append(TweenScale(this, Object(), _initScale, returnTime).SetEase(returnEase));
}

// Trails are cleared as well, so that no old streak stays behind. PlayVFX restarts the particles
// alone.
void Bottle::StopVFX() {
    for (const auto& particles : _particleSystems) particles->Stop();
    for (const auto& trail : _trailRenderers) trail->Clear();
}

void Bottle::PlayVFX() {
    for (const auto& particles : _particleSystems) particles->Play();
}

void Bottle::DisableVFX() {
    // Switches the whole effects object off, and PlayVFX does not switch it on again.
    if (vfx) vfx->SetActive(false);
}

}  // namespace game
