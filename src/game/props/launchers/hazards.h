#pragma once

#include "game/props/prop.h"

// Triggers that burn, move or ground the bottle.
namespace game {

// A flame that flares up at intervals and burns a bottle inside its trigger.
class FireGrill : public Prop {
public:
    static void Describe(Fields<FireGrill>& fields);

private:
    void OnFirstFrame() override { StartWhileActive(LoopFlame()); }
    void OnFrame() override;
    void OnBottleEnter() override { _playerEnteredTrigger = true; }
    void OnBottleExit() override { _playerEnteredTrigger = false; }
    Task LoopFlame();
    Task ActivateTrigger();

    Ref<ParticleSystem> flame;  // deadly until its longest-lived particle would have died
    float startDelay = 0;       // seconds
    float flameLoopInterval = 3.5f;

    bool _playerEnteredTrigger = false;
    bool _isTriggerActive = false;
};

// Burns the bottle on entry.
class LaserTrigger : public Prop {
private:
    void OnBottleEnter() override;
};

// Sends the bottle to its partner, once. A teleport that is another's partner only receives.
class Teleport : public Prop {
public:
    static void Describe(Fields<Teleport>& fields);

    // Uses this teleport up and gives its arrival point.
    Ref<SceneObject> GetAnotherTeleport();

private:
    void OnCreate() override;
    void OnBottleEnter() override;

    Ref<Teleport> anotherTeleport;
    Ref<SceneObject> teleportTr;

    Ref<SceneObject> _target;
    bool _teleported = false;
};

// In a challenge, takes away the jumps that the bottle has left. In the other modes it is not there.
class JumpsTrigger : public Prop {
private:
    void OnFirstFrame() override;
    void OnBottleEnter() override;
};

}  // namespace game
