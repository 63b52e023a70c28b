/*
 * Compares an object's height between frames to report stops and starts, and turns objects at a
 * steady rate. The detector calls its subclass only when the state flips, beginning from moving.
 */
#include "game/props/effects/motion_effects.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"

namespace game::Vfx {
namespace {

// Not scaled by time: at 60 frames a second it amounts to 0.6 metres a second.
constexpr float kEpsilon = 0.01f;  // metres a frame

const Registered<OnStartStopEvent, ToggleActiveOnStop, Rotator, LockRotation> registered;

}  // namespace

void StopDetector::OnFrame() {
    const float y = Object().Position().y;
    const float moved = std::abs(y - std::exchange(_prevYPos, y));
    // A movement of exactly kEpsilon keeps the current state, whichever it is.
    if (_stopped ? moved <= kEpsilon : moved >= kEpsilon) return;
    _stopped = !_stopped;
    OnStoppedChanged(_stopped);
}

void OnStartStopEvent::Describe(Fields<OnStartStopEvent>& fields) {
    fields.Add("_onStart", &OnStartStopEvent::_onStart).Add("_onStop", &OnStartStopEvent::_onStop);
}

void ToggleActiveOnStop::Describe(Fields<ToggleActiveOnStop>& fields) {
    fields.Add("_target", &ToggleActiveOnStop::_target);
}

void Rotator::Describe(Fields<Rotator>& fields) {
    fields.Add("_rotationDirection", &Rotator::_rotationDirection).Add("_rotationSpeed", &Rotator::_rotationSpeed);
}

void Rotator::OnFrame() {
    const Quat turn = FromEuler(_rotationDirection * _rotationSpeed * Time::Delta());
    // Multiplying on the right turns about the object's own axes; normalizing keeps rounding
    // errors from piling up.
    Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * turn));
}

}  // namespace game::Vfx
