#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "game/data/prelude.h"
#include "game/play/flow/run_context.h"

namespace engine {
class Animator;
class Material;
class MeshRenderer;
class ParticleSystem;
class RigidBody;
}  // namespace engine

namespace game {

class BottleControl;
class IGameDataService;

// What the things in a room share: they know the bottle, count the activate-object task and hear of a revive.
class Prop : public Component, public ContactListener {
public:
    void Construct(IGameDataService& gameData, RunContext& run);

protected:
    // A contact with the bottle begins and ends; the bottle enters and leaves a trigger.
    virtual void OnBottleTouch() {}
    virtual void OnBottleLeave() {}
    virtual void OnBottleEnter() {}
    virtual void OnBottleExit() {}

    void OnContactBegin(const Contact& contact) override;
    void OnContactEnd(const Contact& contact) override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static BottleControl& PlayerBottle();
    const RunContext& CurrentRun() const { return *_run; }

    void CountTaskOnce();
    void CountTaskAgain() { _sent = false; }

    // From now on every revive of the endless run calls this method.
    template <class T>
    void ResetOnRevive(void (T::*reset)()) {
        _run->EndlessReviveAction.Subscribe(static_cast<T*>(this), reset);
    }
    void IgnoreRevives() { _run->EndlessReviveAction.Unsubscribe(this); }

private:
    IGameDataService* _gameDataService = nullptr;
    RunContext* _run = nullptr;
    bool _sent = false;
};

// Counts the task for an object that does nothing else.
class DailyTaskCollider : public Prop {
private:
    void OnBottleTouch() override { CountTaskOnce(); }
};

bool IsGround(const SceneObject& object);

}  // namespace game
