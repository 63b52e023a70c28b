/*
 * Plays the states of a controller by writing sampled values into scene properties. Enter puts
 * back what the previous state changed, binds each track together with the value its property has
 * at that moment, and shows the first pose. From then on Advance moves the time, applies the pose
 * and goes on to `next` when a state ends.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_controller.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"

namespace engine {

static const Registered<Animator> registered;

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("controller", &Animator::controller);
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!controller) return;
    const auto alias = controller->triggers.find(trigger);
    const std::string_view name = alias == controller->triggers.end() ? trigger : alias->second;
    const AnimationState* const state = controller->FindState(name);
    if (state && !(state == _state && state->loop)) Play(name);
}

void Animator::Play(std::string_view state) {
    if (!controller || !controller->FindState(state))
        Log::Warning("The animator of {} has no state \"{}\"", Object().Path(), state);
    else if (IsRunning())
        Enter(std::string(state));
    else
        _requested = state;
}

void Animator::Advance(float seconds) {
    if (!_state) return;
    _time += seconds;
    if (_state->loop) _time = Repeat(_time, _state->length);
    ApplyPose();
    // ApplyPose can run callbacks that disable the animator, so `_state` is tested again. Time
    // beyond the end is dropped: a length of 1 passed at 1.2 starts the next state at 0, not at
    // 0.2.
    if (_state && !_state->loop && _time >= _state->length && !_state->next.empty()) Enter(_state->next);
}

float Animator::CurrentStateLength() const {
    return _state ? _state->length : 0;
}

void Animator::OnEnable() {
    if (!controller) return;
    // Taking the request out uses it up, so a later enable begins at `start` again.
    std::string first = _requested.empty() ? controller->start : std::exchange(_requested, {});
    if (!first.empty()) Enter(std::move(first));
}

void Animator::OnDisable() {
    _state = nullptr;
    _stateName.clear();
    ReturnToRest();
}

bool Animator::Step() {
    Advance(controller->realTime ? Time::RealDelta() : Time::Delta());
    // False once a state without `loop` or `next` has reached its length. The bindings stay, so
    // its last pose holds.
    return _state && (_state->loop || _time < _state->length || !_state->next.empty());
}

void Animator::Enter(std::string name) {
    // Has to come before Bind, which would otherwise record the old pose as the rest value.
    ReturnToRest();
    _state = controller->FindState(name);
    _stateName = std::move(name);
    _time = 0;
    for (const AnimationTrack& track : _state->tracks) Bind(track);
    Steps::Wake(*this);
    ApplyPose();
}

void Animator::Bind(const AnimationTrack& track) {
    SceneObject* const object = track.path.empty() ? &Object() : Object().FindChild(track.path);
    if (const auto property = object ? AnimatedProperty::Bind(*object, track.property) : std::nullopt)
        _bindings.push_back({&track, *property, property->get()});
    else
        Log::Error("The animator of {} finds no \"{}:{}\"", Object().Path(), track.path, track.property);
}

void Animator::ReturnToRest() {
    // The member is emptied first, so a callback run by a setter cannot disturb this loop.
    for (const Binding& binding : std::exchange(_bindings, {})) binding.property.set(binding.rest);
}

// By index: switching an object on or off runs callbacks, which may change the state.
void Animator::ApplyPose() {
    for (size_t i = 0; i < _bindings.size(); ++i)
        _bindings[i].property.set(_bindings[i].track->Sample(_time, _bindings[i].rest));
}

}  // namespace engine
