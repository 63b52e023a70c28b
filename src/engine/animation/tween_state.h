#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/tween.h"

namespace engine {

// The tween behind a Tween handle: either one eased value, or a sequence of steps that it moves through time.
class TweenState {
public:
    TweenState(LifeId owner, double length, std::function<Setter<float>()> begin);

    void AddStep(double at, std::shared_ptr<TweenState> step);
    void AddInterval(double seconds);
    void AddCallback(Action action);
    double Length() const { return _length; }  // of one loop
    double LastStepStart() const { return _lastStepStart; }

    void Advance(double seconds);
    void Rewind();
    void Complete();
    void Kill();

    bool IsAlive() const { return !_killed && _owner.IsAlive() && (!target || target->IsAlive()); }
    bool IsComplete() const { return _complete; }
    bool IsStep() const { return _isStep; }
    bool Concerns(LifeId ownerOrTarget) const;

    std::optional<LifeId> target;
    Ease ease = Ease::OutQuad;
    Curve easeCurve;
    double delay = 0;
    int loops = 1;
    ELoop loop = ELoop::Restart;
    bool realTime = false;
    bool keepWhenComplete = false;
    bool paused = false;
    Action onStart, onUpdate, onComplete;

private:
    struct Step {
        double at;
        std::shared_ptr<TweenState> tween;
    };

    double TotalLength() const;
    // `time` counts from before the delay, through all loops.
    void Seek(double time);
    void Begin();
    void EnterLoop(int index);
    void ShowLoop(double timeInLoop);
    void ShowSteps(double position);
    void Finish();
    void Call(const Action& action);
    bool IsBackward() const { return loop == ELoop::Yoyo && _loopIndex % 2 == 1; }

    LifeId _owner;
    double _length;
    std::function<Setter<float>()> _begin;
    Setter<float> _apply;
    std::vector<Step> _steps;  // by start time
    double _lastStepStart = 0;

    double _time = 0;
    double _position = 0;  // within one loop
    int _loopIndex = 0;
    bool _begun = false;     // its start values are taken
    bool _underway = false;  // past its delay, and not rewound since
    bool _complete = false;
    bool _killed = false;
    bool _isStep = false;
};

}  // namespace engine
