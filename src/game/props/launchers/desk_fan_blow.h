#pragma once

#include "game/props/prop.h"

namespace game {

// A wind to the right, inside its trigger: full strength at the fan's x, none at maxDistance.
class DeskFanBlow : public Prop {
public:
    static void Describe(Fields<DeskFanBlow>& fields);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnBottleEnter() override;
    void OnBottleExit() override;
    void OnTriggerExit(Collider& other) override;

    void PlaySound();  // once

    float maxDistance = 2;  // metres
    float blowPower = 10;   // metres a second squared
    Ref<ParticleSystem> windBlowParticles;

    Ref<RigidBody> _trackingBottle;
    bool _soundPlaying = false;
};

}  // namespace game
