#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animated_property.h"
#include "engine/animation/stepper.h"

namespace engine {

struct AnimationState;
struct AnimationTrack;
struct AnimatorController;

// Plays the named states of a controller on its object and those below. Whatever the current state does not animate
// is at rest, and so is everything while the animator is disabled.
class Animator : public Component {
public:
    static void Describe(Fields<Animator>& fields);

    // Enters the state that the trigger leads to; a loop that is playing plays on, an unknown trigger is ignored.
    // An animator that is not running keeps the last request until it is enabled.
    void SetTrigger(std::string_view trigger);
    // From its start, with the first pose applied at once. An unknown state is a warning.
    void Play(std::string_view state);
    // Moves on by this much now, besides its step in every frame.
    void Advance(float seconds);

    const std::string& CurrentState() const { return _stateName; }
    float CurrentStateLength() const;  // seconds; 0 without a state

private:
    using Steps = Stepper<Animator, EPhase::Animators>;
    friend Steps;

    // A track of the current state, tied to its property.
    struct Binding {
        const AnimationTrack* track;
        AnimatedProperty property;
        Vec4 rest;
    };

    void OnEnable() override;
    void OnDisable() override;
    bool Step();
    void Enter(std::string name);
    void Bind(const AnimationTrack& track);
    void ReturnToRest();
    void ApplyPose();

    std::shared_ptr<const AnimatorController> controller;

    const AnimationState* _state = nullptr;
    std::string _stateName;
    std::string _requested;
    std::vector<Binding> _bindings;
    float _time = 0;
    bool _stepping = false;
};

}  // namespace engine
