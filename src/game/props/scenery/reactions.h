#pragma once

#include <string>

#include "game/props/prop.h"

// Ready-made answers that any piece of furniture can be given: an animation or a sound.
namespace game {

// Sets one animation trigger when something arrives, one when it leaves and one when the prop is disabled.
class ReactingAnimator : public Prop {
public:
    static void Describe(Fields<ReactingAnimator>& fields);

protected:
    void Arrive();
    void Leave();

private:
    void OnDisable() override;

    Ref<Animator> animator;
    std::string animTrigOnCollide = "onCollide";
    std::string animTrigOnLeave = "onLeave";
    std::string animTrigOnDisable = "onDisable";
};

// Animates at the bottle's touch.
class ColliderAnimator : public ReactingAnimator {
private:
    void OnBottleTouch() override { Arrive(); }
    void OnBottleLeave() override { Leave(); }
};

// Animates when anything at all passes through its trigger.
class TriggerAnimator : public ReactingAnimator {
private:
    void OnTriggerEnter(Collider&) override { Arrive(); }
    void OnTriggerExit(Collider&) override { Leave(); }
};

// Sounds at every touch of the bottle.
class ColliderSound : public Prop {
public:
    static void Describe(Fields<ColliderSound>& fields);

private:
    void OnBottleTouch() override;

    std::string soundOnCollide;
};

// Sounds whenever the bottle enters its trigger.
class TriggerSound : public Prop {
public:
    static void Describe(Fields<TriggerSound>& fields);

private:
    void OnBottleEnter() override;

    std::string soundOnTrigger;
};

// Sounds once, when a falling thing meets the ground.
class GroundSound : public Component, public ContactListener {
public:
    static void Describe(Fields<GroundSound>& fields);

protected:
    void Meet(const SceneObject& other);

private:
    void OnDisable() override { _collided = false; }

    std::string soundName;

    bool _collided = false;
};

// A GroundSound on a solid collider.
class GroundCollisionSound : public GroundSound {
private:
    void OnContactBegin(const Contact& contact) override { Meet(contact.other); }
};

// A GroundSound on a trigger, for a thing whose solid part stands on the ground from the start.
class GroundTriggerSound : public GroundSound {
private:
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace game
