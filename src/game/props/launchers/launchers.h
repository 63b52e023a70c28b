#pragma once

#include <vector>

#include "game/props/prop.h"

// Props that give the bottle a jump of its own, with every air jump still to come.
namespace game {

// Bounces the bottle at every touch.
class ParkTrampoline : public Prop {
public:
    static void Describe(Fields<ParkTrampoline>& fields);

private:
    void OnCreate() override { _restHeight = spring->LocalPosition().y; }
    void OnBottleTouch() override;

    Ref<SceneObject> spring;

    float _restHeight = 0;
};

// Bounces the bottle at every touch. It squashes along its z axis, so that axis points up.
class ParkMushroom : public Prop {
public:
    static void Describe(Fields<ParkMushroom>& fields);

private:
    void OnCreate() override { _restScale = thisTransform->LocalScale().z; }
    void OnBottleTouch() override;

    Ref<SceneObject> thisTransform;

    float _restScale = 1;
};

// Throws the bottle up on a jet of water.
class FireHydrant : public Prop {
public:
    static void Describe(Fields<FireHydrant>& fields);

private:
    void OnBottleEnter() override;

    Ref<SceneObject> waterParticles;
    std::vector<Ref<ParticleSystem>> allParticles;
};

// Pops its two toasts out. The bottle's ToasterKick does the throwing.
class RoomToaster : public Prop {
public:
    static void Describe(Fields<RoomToaster>& fields);

    void ResetToaster();

private:
    struct Toast {
        Ref<RigidBody> body;
        Vec3 position;  // local, at rest
        Quat rotation;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnBottleEnter() override { StartWhileActive(TriggerToasts()); }
    Task TriggerToasts();

    Ref<RigidBody> firstToast;
    Ref<RigidBody> secondToast;

    std::vector<Toast> _toasts;
};

// On the bottle: throws it up when it drops into a trigger tagged "Toaster".
class ToasterKick : public Component, public ContactListener {
public:
    static void Describe(Fields<ToasterKick>& fields);

private:
    void OnTriggerEnter(Collider& other) override;

    Ref<BottleControl> bottle;
};

}  // namespace game
