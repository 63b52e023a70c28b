#pragma once

#include "game/play/bottle/bottle_trigger.h"

// Triggers that switch a part of their room.
namespace game {

// Hides an object, at its first frame and again whenever the bottle comes near.
class HideOnProximityTrigger : public BottleTrigger {
public:
    static void Describe(Fields<HideOnProximityTrigger>& fields);

    void Hide();

private:
    void OnFirstFrame() override { Hide(); }
    void OnBottleEnter() override { Hide(); }

    Ref<SceneObject> sceneObject;
};

// A painting that becomes solid once the bottle is above it.
class PaintingInteractive : public BottleTrigger {
public:
    static void Describe(Fields<PaintingInteractive>& fields);

    void ActivateCollider();

private:
    void OnBottleEnter() override { ActivateCollider(); }

    Ref<Collider> collider;
};

}  // namespace game
