#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace engine {
class MeshRenderer;
}

namespace game::Vfx {

// How a liquid sloshes. A model in the interface gets an EnergyDamping of 0, which keeps it calm.
struct LiquidRotationConfig {
    static void Describe(Fields<LiquidRotationConfig>& fields);

    float EnergyDamping = 0.95f;
    float LiquidFollowLerp = 0.5f;
    float GravitationDamping = 0.95f;
    float GravitySpeed = 2;
    float EnergyMultiplier = 0.5f;
};

// Keeps the liquid in a bottle level, late and with a swing, through "_UVRotation" of the shader `liquid`.
// All angles are degrees.
class LiquidRotation : public Component {
public:
    static void Describe(Fields<LiquidRotation>& fields);

    float LiquidAngle() const { return _liquidAngle; }

    LiquidRotationConfig Config;

private:
    void OnFirstFrame() override { _prevZAngle = _rotationUnclamped = Object().Euler().z; }
    void OnFrame() override;
    void CalculateNewLiquidAngle(float delta);
    float EnergyDeltaFromGravity() const;
    void SetLiquidAngle(float angle);

    // Each renderer's own material is written, so a skin in the shop does not slosh with the one in play.
    std::vector<Ref<MeshRenderer>> _liquidMaterials;

    float _liquidAngle = 0;
    float _liquidKineticEnergy = 0;
    float _gravityKineticEnergy = 0;
    float _prevZAngle = 0;
    float _rotationUnclamped = 0;
    float _rotationLerpUnclamped = 0;
};

}  // namespace game::Vfx
