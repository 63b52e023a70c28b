/*
 * Moves one tween or a whole sequence to a point in time. Advance and Complete both lead to Seek,
 * which handles the delay, starts the tween once, picks the loop and shows the position in it. A
 * sequence shows a position by seeking its steps in turn, so nested tweens follow the same path.
 * Callbacks can kill or rewind the tween midway, so the state is checked again after them.
 */
#include "engine/animation/tween_state.h"

#include <limits>

namespace engine {
namespace {

// Keeps the rounding of a sum of frame times from costing a frame.
constexpr double kTolerance = 1e-5;

}  // namespace

TweenState::TweenState(LifeId owner, double length, std::function<Setter<float>()> begin)
    : _owner(owner), _length(std::max(length, 0.0)), _begin(std::move(begin)) {}

void TweenState::AddStep(double at, std::shared_ptr<TweenState> step) {
    if (!step || step.get() == this || step->_isStep) return;
    step->_isStep = true;
    // An endless step would give the sequence an infinite length.
    if (step->loops == Tween::kForever) step->loops = 1;
    _lastStepStart = at;
    _length = std::max(_length, at + step->TotalLength());
    // Steps with equal start times stay in the order in which they were added.
    _steps.insert(std::ranges::upper_bound(_steps, at, {}, &Step::at), {at, std::move(step)});
}

void TweenState::AddInterval(double seconds) {
    _lastStepStart = _length;
    _length += std::max(seconds, 0.0);
}

void TweenState::AddCallback(Action action) {
    const auto step = std::make_shared<TweenState>(_owner, 0, nullptr);
    step->onComplete = std::move(action);
    AddStep(_length, step);
}

void TweenState::Advance(double seconds) {
    if (!paused && !_complete && seconds > 0) Seek(_time + seconds);
}

void TweenState::Rewind() {
    _time = 0;
    _position = 0;
    _loopIndex = 0;
    _complete = false;
    // Without this check, a tween that has not started, or is already rewound, would write its
    // start value over whatever is there now.
    if (!std::exchange(_underway, false) || !IsAlive()) return;
    // Last to first, so that where several steps drive one value, the earliest step's start is
    // written last and remains.
    for (size_t i = _steps.size(); i-- > 0;) _steps[i].tween->Rewind();
    if (_apply) _apply(0);
}

// Goes through Seek, so a tween still in its delay first takes its start values and calls onStart.
// Being paused does not prevent it.
void TweenState::Complete() {
    if (!_complete && loops != Tween::kForever) Seek(TotalLength());
}

void TweenState::Kill() {
    _killed = true;
    for (const Step& step : _steps) step.tween->Kill();
}

bool TweenState::Concerns(LifeId ownerOrTarget) const {
    return _owner == ownerOrTarget || target == ownerOrTarget ||
           std::ranges::any_of(_steps, [&](const Step& step) { return step.tween->Concerns(ownerOrTarget); });
}

double TweenState::TotalLength() const {
    return loops == Tween::kForever ? std::numeric_limits<double>::infinity() : delay + _length * loops;
}

void TweenState::Seek(double time) {
    if (!IsAlive()) return;
    if (time < delay - kTolerance) {
        // Also reached when a sequence moves back before a step's start, which readies that step
        // to play again.
        Rewind();
        _time = time;
        return;
    }
    const bool atEnd = time >= TotalLength() - kTolerance;
    // A sequence goes on seeking steps that have ended; this keeps their callbacks from repeating.
    if (atEnd && _complete) return;
    _complete = false;
    _time = time;
    Begin();

    const double played = std::max(time - delay, 0.0);
    // With a length of 0.5, 1.25 s played gives loop 2 at 0.25. At the end of two loops, 1.0 / 0.5
    // would give loop 2, so the last index, 1, is used and shown at its full length.
    const int index = atEnd ? loops - 1 : _length > 0 ? static_cast<int>(played / _length) : 0;
    EnterLoop(index);
    ShowLoop(atEnd ? _length : played - index * _length);
    Call(onUpdate);
    // A callback may have killed or rewound it.
    if (atEnd && _underway && IsAlive()) Finish();
}

void TweenState::Begin() {
    _underway = true;
    if (std::exchange(_begun, true)) return;
    // Comes before `_begin`, so onStart can still change the value that the tween starts from, or
    // kill it.
    Call(onStart);
    if (_begin && IsAlive()) _apply = _begin();
}

// A sequence plays the loop that it leaves to its end, so that no step or callback is skipped.
void TweenState::EnterLoop(int index) {
    if (!_steps.empty() && index > _loopIndex) {
        ShowLoop(_length);
        // A position before all steps rewinds each of them, so that they can complete again in the
        // next loop.
        if (loop == ELoop::Restart) ShowSteps(-1);
    }
    // Set only now, because ShowLoop above needs the old index to know the direction of the loop
    // being left.
    _loopIndex = index;
}

void TweenState::ShowLoop(double timeInLoop) {
    if (!IsAlive() || !_underway) return;
    const double position = IsBackward() ? _length - timeInLoop : timeInLoop;
    ShowSteps(position);
    if (!_apply) return;
    const float t = _length > 0 ? static_cast<float>(position / _length) : 1;
    _apply(easeCurve.IsEmpty() ? Eased(ease, t) : easeCurve.Evaluate(t));
}

// Steps are visited in the direction of travel, so that of two on one value the one reached last has the last word.
void TweenState::ShowSteps(double position) {
    const bool forward = position >= std::exchange(_position, position);
    const size_t count = _steps.size();
    for (size_t i = 0; i < count && _underway && IsAlive(); ++i) {
        // A copy, since a callback may add steps and so move the vector's contents.
        const Step step = _steps[forward ? i : count - 1 - i];
        step.tween->Seek(position - step.at);
    }
}

void TweenState::Finish() {
    // Must precede Kill: Call lets a dead tween through only when it is complete, and onComplete
    // would be lost otherwise.
    _complete = true;
    if (!_isStep && !keepWhenComplete) Kill();
    Call(onComplete);
}

// Through a copy: a callback may replace itself.
void TweenState::Call(const Action& action) {
    if (action && _owner.IsAlive() && (_complete || IsAlive())) Action{action}();
}

}  // namespace engine
