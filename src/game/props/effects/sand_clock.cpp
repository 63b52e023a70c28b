/*
 * Runs an hourglass from a single ratio that grows with time. The animation hands the same ratio
 * to the upper and lower sand, so one empties as the other fills, and it stops the falling
 * particles at the end. Stopping leaves the sand where it is; resetting also puts it back to the
 * start.
 */
#include "game/props/effects/sand_clock.h"

#include "engine/animation/particle_system.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"

namespace game::Vfx {

static const Registered<SandClockTopSand, SandClockBottomSand, SandClockLandingAnimation> registered;

void SandClockTopSand::Describe(Fields<SandClockTopSand>& fields) {
    fields.Add("_topTexYOffset", &SandClockTopSand::_topTexYOffset)
        .Add("_bottomTexYOffset", &SandClockTopSand::_bottomTexYOffset)
        .Add("_meshRenderer", &SandClockTopSand::_meshRenderer);
}

void SandClockTopSand::SetRatio(float ratio) {
    Material& material = _meshRenderer->OwnMaterial();
    // Only y moves; the material's own x is kept. With offsets of 0.2 and -0.4, a ratio of 0.5
    // gives -0.1.
    material.SetTextureOffset({material.TextureOffset().x, Lerp(_topTexYOffset, _bottomTexYOffset, Clamp01(ratio))});
}

void SandClockBottomSand::Describe(Fields<SandClockBottomSand>& fields) {
    fields.Add("_startPos", &SandClockBottomSand::_startPos)
        .Add("_endPos", &SandClockBottomSand::_endPos)
        .Add("_startScale", &SandClockBottomSand::_startScale)
        .Add("_endScale", &SandClockBottomSand::_endScale);
}

void SandClockBottomSand::SetRatio(float ratio) {
    Object().SetLocalPosition(Lerp(_startPos, _endPos, Clamp01(ratio)));
    Object().SetLocalScale(Lerp(_startScale, _endScale, Clamp01(ratio)));
}

void SandClockLandingAnimation::Describe(Fields<SandClockLandingAnimation>& fields) {
    fields.Add("_duration", &SandClockLandingAnimation::_duration)
        .Add("_topSand", &SandClockLandingAnimation::_topSand)
        .Add("_bottomSand", &SandClockLandingAnimation::_bottomSand)
        .Add("_sandParticles", &SandClockLandingAnimation::_sandParticles)
        .Bindable("PlayAnim", &SandClockLandingAnimation::PlayAnim)
        .Bindable("StopAnim", &SandClockLandingAnimation::StopAnim)
        .Bindable("ResetAnim", &SandClockLandingAnimation::ResetAnim);
}

void SandClockLandingAnimation::PlayAnim() {
    // A call during a run is ignored, so the sand does not jump back. After a stop, the timer
    // starts from zero again instead of resuming.
    if (std::exchange(_isPlaying, true)) return;
    Log::Info("PLAY ANIM");
    _timer = 0;
    _sandParticles->Play();
}

void SandClockLandingAnimation::OnFrame() {
    if (!_isPlaying) return;
    _timer += Time::Delta();
    // Past the end the ratio is exactly 1, which makes the comparison below reliable. A duration
    // of 0 also gives 1 at once, without a division.
    const float ratio = _timer < _duration ? _timer / _duration : 1;
    SetAnimRatio(ratio);
    if (ratio == 1) StopAnim();
}

void SandClockLandingAnimation::StopAnim() {
    _isPlaying = false;
    _sandParticles->Stop();
}

void SandClockLandingAnimation::ResetAnim() {
    // Must come first: while _isPlaying is set, the next OnFrame would overwrite the ratio of 0.
    StopAnim();
    SetAnimRatio(0);
}

void SandClockLandingAnimation::SetAnimRatio(float ratio) {
    for (const auto& sand : _topSand) sand->SetRatio(ratio);
    for (const auto& sand : _bottomSand) sand->SetRatio(ratio);
}

}  // namespace game::Vfx
