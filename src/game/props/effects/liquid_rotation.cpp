/*
 * Turns the change in the object's z angle from frame to frame into a delayed, swinging angle for
 * the liquid's shader. Each frame a smoothed copy follows the rotation, a pull back to level feeds
 * the energies, and the sum is negated to counter the tilt. The angle written last is read again
 * in the next frame, so the order of these steps matters.
 */
#include "game/props/effects/liquid_rotation.h"

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"

namespace game::Vfx {
namespace {

const Registered<LiquidRotation> registered;

// The shorter way round, with its sign: from 350 to 10 the raw difference is -340, which becomes
// 20. It corrects by one turn only, so both angles should lie within the same 0 to 360 range.
float DeltaAngle(float from, float to) {
    const float delta = to - from;
    return std::abs(delta) > 180 ? delta - std::copysign(360.0f, delta) : delta;
}

float NormalizeAngle(float angle) {
    return Repeat(angle, 360);
}

}  // namespace

void LiquidRotationConfig::Describe(Fields<LiquidRotationConfig>& fields) {
    fields.Add("EnergyDamping", &LiquidRotationConfig::EnergyDamping)
        .Add("LiquidFollowLerp", &LiquidRotationConfig::LiquidFollowLerp)
        .Add("GravitationDamping", &LiquidRotationConfig::GravitationDamping)
        .Add("GravitySpeed", &LiquidRotationConfig::GravitySpeed)
        .Add("EnergyMultiplier", &LiquidRotationConfig::EnergyMultiplier);
}

void LiquidRotation::Describe(Fields<LiquidRotation>& fields) {
    fields.Add("_liquidMaterials", &LiquidRotation::_liquidMaterials).Add("Config", &LiquidRotation::Config);
}

void LiquidRotation::OnFrame() {
    const float z = Object().Euler().z;
    CalculateNewLiquidAngle(DeltaAngle(std::exchange(_prevZAngle, z), z));
}

void LiquidRotation::CalculateNewLiquidAngle(float delta) {
    // Summed without wrapping, so that the Lerp below never runs the long way round when the angle
    // passes 0.
    _rotationUnclamped += delta;
    _rotationLerpUnclamped = Lerp(_rotationLerpUnclamped, _rotationUnclamped, Clamp01(Config.LiquidFollowLerp));
    _gravityKineticEnergy += EnergyDeltaFromGravity();
    _liquidKineticEnergy =
        Config.EnergyDamping * (_liquidKineticEnergy + _gravityKineticEnergy * Config.GravitationDamping + delta);
    SetLiquidAngle(NormalizeAngle(-(_rotationLerpUnclamped + _liquidKineticEnergy * Config.EnergyMultiplier)));
}

// The pull opposes the swing: an energy of 10 with a multiplier of 0.5 leaves the liquid 5 degrees
// below its level angle, which gives -5 here before time and speed scale it.
float LiquidRotation::EnergyDeltaFromGravity() const {
    return DeltaAngle(NormalizeAngle(-_rotationLerpUnclamped), _liquidAngle) * Time::Delta() * Config.GravitySpeed;
}

void LiquidRotation::SetLiquidAngle(float angle) {
    _liquidAngle = angle;
    for (const auto& renderer : _liquidMaterials) renderer->OwnMaterial().SetFloat("_UVRotation", angle);
}

}  // namespace game::Vfx
