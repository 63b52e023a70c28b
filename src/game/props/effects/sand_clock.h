#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace engine {
class MeshRenderer;
class ParticleSystem;
}  // namespace engine

// The hourglass skin. A ratio of 0 has all the sand in the upper bulb, 1 all of it in the lower.
namespace game::Vfx {

// The sand in the upper bulb: the texture offset lowers its level in the shader `sand`.
class SandClockTopSand : public Component {
public:
    static void Describe(Fields<SandClockTopSand>& fields);

    void SetRatio(float ratio);

private:
    float _topTexYOffset = 0;
    float _bottomTexYOffset = 0;
    Ref<MeshRenderer> _meshRenderer;
};

// The heap that grows in the lower bulb.
class SandClockBottomSand : public Component {
public:
    static void Describe(Fields<SandClockBottomSand>& fields);

    void SetRatio(float ratio);

private:
    Vec3 _startPos{0};
    Vec3 _endPos{0};
    Vec3 _startScale{1};
    Vec3 _endScale{1};
};

// Lets the sand run through.
class SandClockLandingAnimation : public Component {
public:
    static void Describe(Fields<SandClockLandingAnimation>& fields);

    void PlayAnim();
    void StopAnim();
    void ResetAnim();

private:
    void OnFrame() override;
    void SetAnimRatio(float ratio);

    float _duration = 1;  // seconds
    std::vector<Ref<SandClockTopSand>> _topSand;
    std::vector<Ref<SandClockBottomSand>> _bottomSand;
    Ref<ParticleSystem> _sandParticles;

    float _timer = 0;
    bool _isPlaying = false;
};

}  // namespace game::Vfx
