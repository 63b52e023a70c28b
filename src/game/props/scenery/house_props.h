#pragma once

#include "engine/scene/assets.h"
#include "game/props/prop.h"

// What stands in the house and answers the bottle without changing its flight.
namespace game {

// The first touch switches it on.
class RoomLamp : public Prop {
public:
    static void Describe(Fields<RoomLamp>& fields);

private:
    void OnEnable() override;
    void OnDisable() override { Switch(false); }
    void OnBottleTouch() override;
    void Switch(bool on);

    Ref<SceneObject> lampLight;
    Ref<MeshRenderer> lampMesh;
    Asset<Material> lampOffMat;
    Asset<Material> lampOnMat;
};

// Lit while the bottle stands on it.
class RoomMicrowave : public Prop {
public:
    static void Describe(Fields<RoomMicrowave>& fields);

private:
    void OnDisable() override { Switch(false); }
    void OnBottleTouch() override;
    void OnBottleLeave() override { Switch(false); }
    void Switch(bool on);

    Ref<MeshRenderer> microwaveMesh;
    Asset<Material> microwaveOffMat;
    Asset<Material> microwaveOnMat;
};

// Thumps and plays a tune.
class RoomLoudspeaker : public Prop {
public:
    static void Describe(Fields<RoomLoudspeaker>& fields);

private:
    void OnBottleTouch() override;

    Ref<Animator> animator;
};

// A touch opens the oven and heats the burners; a bottle inside its trigger steams.
class KitchenStove : public Prop {
public:
    static void Describe(Fields<KitchenStove>& fields);

private:
    void OnBottleTouch() override;
    void OnBottleEnter() override;
    void OnBottleExit() override;
    void AnimateDoor();
    void AnimateBurner();

    Ref<SceneObject> door;
    Ref<SceneObject> smoke;
    Ref<MeshRenderer> stoveBurner;  // the burners are its second material
    Color activeBurner;
    float duration = 1;  // seconds that the door takes
};

// Bubbles while the bottle stands on it.
class WaterCooler : public Prop {
public:
    static void Describe(Fields<WaterCooler>& fields);

private:
    void OnEnable() override { OnBottleLeave(); }
    void OnBottleTouch() override;
    void OnBottleLeave() override;

    Ref<ParticleSystem> particles;
};

}  // namespace game
