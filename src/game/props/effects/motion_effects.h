#pragma once

#include "engine/scene/component.h"
#include "game/data/prelude.h"

// Small effects that turn an object, or watch it move.
namespace game::Vfx {

// Notices when its object stops moving up or down, and when it starts again.
class StopDetector : public Component {
private:
    virtual void OnStoppedChanged(bool stopped) = 0;
    void OnFirstFrame() override { _prevYPos = Object().Position().y; }
    void OnFrame() override;

    float _prevYPos = 0;
    bool _stopped = false;
};

// Raises its bindings at each stop and start.
class OnStartStopEvent : public StopDetector {
public:
    static void Describe(Fields<OnStartStopEvent>& fields);

private:
    void OnStoppedChanged(bool stopped) override { (stopped ? _onStop : _onStart).Raise(); }

    Event<> _onStart;
    Event<> _onStop;
};

// Shows its target only at rest.
class ToggleActiveOnStop : public StopDetector {
public:
    static void Describe(Fields<ToggleActiveOnStop>& fields);

private:
    void OnStoppedChanged(bool stopped) override { _target->SetActive(stopped); }

    Ref<SceneObject> _target;
};

// Spins its object about its own axes.
class Rotator : public Component {
public:
    static void Describe(Fields<Rotator>& fields);

private:
    void OnFrame() override;

    Vec3 _rotationDirection{0, 1, 0};
    float _rotationSpeed = 0;  // degrees a second
};

// Keeps the world rotation that its object began with, however its parent turns.
class LockRotation : public Component {
private:
    void OnCreate() override { _rotation = Object().Rotation(); }
    void OnAfterFrame() override { Object().SetRotation(_rotation); }

    Quat _rotation = kNoRotation;
};

}  // namespace game::Vfx
