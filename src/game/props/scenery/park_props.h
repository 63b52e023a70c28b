#pragma once

#include <vector>

#include "game/props/prop.h"

// What stands in the park and answers the bottle without changing its flight.
namespace game {

// A bird pops out of its door.
class ParkBirdhouse : public Prop {
public:
    static void Describe(Fields<ParkBirdhouse>& fields);

private:
    void OnBottleTouch() override;

    Ref<SceneObject> birdTransform;
};

// The sausages hop and the bottle smokes.
class ParkGrill : public Prop {
public:
    static void Describe(Fields<ParkGrill>& fields);

private:
    void OnBottleTouch() override;
    void OnBottleLeave() override;

    std::vector<Ref<RigidBody>> sausages;
};

// Shines while the bottle stands on it.
class ParkLamp : public Prop {
public:
    static void Describe(Fields<ParkLamp>& fields);

private:
    void OnBottleTouch() override { lampLight->SetActive(true); }
    void OnBottleLeave() override { lampLight->SetActive(false); }

    Ref<SceneObject> lampLight;
};

// The door drops, the flag rises and the letters fall out. Door and flag turn about their own x axes.
class ParkMailbox : public Prop {
public:
    static void Describe(Fields<ParkMailbox>& fields);

private:
    void OnBottleTouch() override;
    void EnableLetters();

    std::vector<Ref<RigidBody>> letters;
    Ref<SceneObject> doorTr;
    Ref<SceneObject> flagTr;
};

// Folds a moment after the bottle has landed on it, and lets it drop.
class ParkParasol : public Prop {
public:
    static void Describe(Fields<ParkParasol>& fields);

    void ResetEverything();

private:
    void OnCreate() override { ResetOnRevive(&ParkParasol::ResetEverything); }
    void OnBottleTouch() override;
    void GiveWay();

    Ref<MeshRenderer> skinnedRenderer;
    Ref<Collider> thisMeshCollider;

    bool _collided = false;
};

// The axe in the block keels over, about its own y axis.
class WoodAxe : public Prop {
public:
    static void Describe(Fields<WoodAxe>& fields);

private:
    void OnBottleTouch() override;

    Ref<SceneObject> axeRoot;

    bool _collided = false;
};

}  // namespace game
