/*
 * Keeps the running tweens in one engine system and turns calls on a Tween handle into changes of
 * the state behind it. The typed makers wrap a start, an end and a setter into TweenProgress,
 * which adds a shared state to the system's list and hands back a weak handle. In the Tweens phase
 * the system advances the loose states, then drops those that are dead or have become steps.
 * Handles change their state through With, which does nothing once that state is over.
 */
#include "engine/animation/tween.h"

#include "engine/animation/tween_state.h"
#include "engine/core/time.h"
#include "engine/scene/engine.h"

namespace engine {
namespace {

// Owns the tweens and advances them in the order they were made.
class TweenSystem : public System {
public:
    void Run(EPhase phase) override {
        if (phase != EPhase::Tweens) return;
        // One that a callback makes here has its first step in the next frame.
        for (size_t i = 0, count = tweens.size(); i < count; ++i) Advance(*tweens[i]);
        // Removal waits until the loop is done, so the indices above hold while callbacks kill
        // tweens. A step dropped here lives on through the pointer that its sequence holds.
        std::erase_if(tweens, [](const auto& tween) { return !IsLoose(*tween); });
    }

    // A step belongs to its sequence, which moves it.
    static bool IsLoose(const TweenState& tween) { return tween.IsAlive() && !tween.IsStep(); }

    std::vector<std::shared_ptr<TweenState>> tweens;

private:
    static void Advance(TweenState& tween) {
        if (!IsLoose(tween)) return;
        if (!Guarded([&] { tween.Advance(tween.realTime ? Time::RealDelta() : Time::Delta()); })) tween.Kill();
    }
};

std::vector<std::shared_ptr<TweenState>>& AllTweens() {
    return Engine::System<TweenSystem>().tweens;
}

// Lands exactly on `to`, which Lerp's rounding does not promise.
template <class T>
T Blend(const T& from, const T& to, float t) {
    return t == 1 ? to : Lerp(from, to, t);
}

// Rounds to the nearest, halves away from zero: 0 to 5 at t = 0.5 gives 2.5 and so 3.
int Blend(int from, int to, float t) {
    return static_cast<int>(std::lround(Lerp<double>(from, to, t)));
}

Quat Blend(const Quat& from, const Quat& to, float t) {
    return t == 1 ? to : glm::normalize(glm::slerp(from, to, t));
}

// The start is asked for in the outer function, which runs once when the tween starts. `from` is
// fixed from then on, so loops and restarts replay from the same value.
template <class T>
Tween TweenValue(const Tracked* owner, TweenStart<T> start, T to, float seconds, Setter<T> set) {
    return TweenProgress(owner, seconds, [start = std::move(start), to, set = std::move(set)] {
        return [from = start.get(), to, set](float t) { set(Blend(from, to, t)); };
    });
}

}  // namespace

template <class Change>
Tween Tween::With(Change change) const {
    // The locked pointer below also keeps the state in memory while `change` runs callbacks.
    const Tween handle = *this;  // a callback may overwrite the handle that this was called on
    if (const auto state = _state.lock(); state && state->IsAlive()) change(*state);
    return handle;
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.ease = ease; });
}

// ShowLoop prefers a curve that is not empty to `ease`, whichever of the two was set last.
Tween Tween::SetEase(Curve curve) const {
    return With([&](TweenState& state) { state.easeCurve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.delay = std::max(seconds, 0.0f); });
}

Tween Tween::SetLoops(int count, ELoop loop) const {
    return With([&](TweenState& state) {
        // Any negative count means for ever and 0 becomes 1, so -3 gives kForever.
        state.loops = count < 0 ? kForever : std::max(count, 1);
        state.loop = loop;
    });
}

Tween Tween::UseRealTime(bool realTime) const {
    return With([&](TweenState& state) { state.realTime = realTime; });
}

Tween Tween::SetTarget(Ref<const Tracked> target) const {
    return With([&](TweenState& state) { state.target = target.Life(); });
}

Tween Tween::KeepWhenComplete() const {
    return With([](TweenState& state) { state.keepWhenComplete = true; });
}

Tween Tween::OnStart(Action action) const {
    return With([&](TweenState& state) { state.onStart = std::move(action); });
}

Tween Tween::OnUpdate(Action action) const {
    return With([&](TweenState& state) { state.onUpdate = std::move(action); });
}

Tween Tween::OnComplete(Action action) const {
    return With([&](TweenState& state) { state.onComplete = std::move(action); });
}

Tween Tween::Append(Tween step) const {
    return With([&](TweenState& state) { state.AddStep(state.Length(), step._state.lock()); });
}

// An interval or callback moves the joining point too: after Append of 0.5 s and
// AppendInterval(1), a joined step starts at 0.5, where the interval began, not at 1.5.
Tween Tween::Join(Tween step) const {
    return With([&](TweenState& state) { state.AddStep(state.LastStepStart(), step._state.lock()); });
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& state) { state.AddInterval(seconds); });
}

Tween Tween::AppendCallback(Action action) const {
    return With([&](TweenState& state) { state.AddCallback(std::move(action)); });
}

bool Tween::IsActive() const {
    const auto state = _state.lock();
    return state && state->IsAlive();
}

bool Tween::IsPlaying() const {
    const auto state = _state.lock();
    return state && state->IsAlive() && !state->paused && !state->IsComplete();
}

void Tween::Pause() const {
    With([](TweenState& state) { state.paused = true; });
}

void Tween::Play() const {
    With([](TweenState& state) { state.paused = false; });
}

void Tween::Rewind() const {
    Pause();
    With([](TweenState& state) { state.Rewind(); });
}

// The delay runs again, but the start values are kept and OnStart is not called a second time. A
// completed tween restarts only with KeepWhenComplete, as it is killed otherwise.
void Tween::Restart() const {
    Rewind();
    Play();
}

void Tween::Complete() const {
    With([](TweenState& state) { state.Complete(); });
}

void Tween::Kill() const {
    With([](TweenState& state) { state.Kill(); });
}

// The wait shares ownership, so the outcome can still be read after the system has dropped the
// tween.
TweenWait Tween::operator co_await() const {
    return TweenWait(_state.lock());
}

bool TweenWait::IsOver() {
    return !_state || !_state->IsAlive() || _state->IsComplete();
}

bool TweenWait::await_resume() const {
    return _state && _state->IsComplete();
}

Tween TweenFloat(const Tracked* owner, TweenStart<float> from, float to, float seconds, Setter<float> set) {
    return TweenValue(owner, std::move(from), to, seconds, std::move(set));
}

Tween TweenInt(const Tracked* owner, TweenStart<int> from, int to, float seconds, Setter<int> set) {
    return TweenValue(owner, std::move(from), to, seconds, std::move(set));
}

Tween TweenVec3(const Tracked* owner, TweenStart<Vec3> from, Vec3 to, float seconds, Setter<Vec3> set) {
    return TweenValue(owner, std::move(from), to, seconds, std::move(set));
}

Tween TweenColor(const Tracked* owner, TweenStart<Color> from, Color to, float seconds, Setter<Color> set) {
    return TweenValue(owner, std::move(from), to, seconds, std::move(set));
}

Tween TweenQuat(const Tracked* owner, TweenStart<Quat> from, Quat to, float seconds, Setter<Quat> set) {
    return TweenValue(owner, std::move(from), to, seconds, std::move(set));
}

Tween TweenProgress(const Tracked* owner, float seconds, std::function<Setter<float>()> begin) {
    return Tween(AllTweens().emplace_back(std::make_shared<TweenState>(owner->Life(), seconds, std::move(begin))));
}

// Starts with no length and grows with each step. Fill it before the next Tweens phase, because an
// empty sequence completes on its first advance.
Tween Sequence(const Tracked* owner) {
    return TweenProgress(owner, 0, nullptr);
}

// The wait is the tween's length, not its delay, and the action runs on completion, so killing the
// tween or losing the owner cancels the call.
Tween DelayedCall(const Tracked* owner, float seconds, Action action) {
    return TweenProgress(owner, seconds, nullptr).OnComplete(std::move(action));
}

// Kill only marks the states, so the list does not change under this loop; the next Tweens phase
// removes them.
void KillTweens(Ref<const Tracked> ownerOrTarget) {
    for (const auto& tween : AllTweens())
        if (tween->Concerns(ownerOrTarget.Life())) tween->Kill();
}

int ActiveTweenCount() {
    return static_cast<int>(
        std::ranges::count_if(AllTweens(), [](const auto& tween) { return TweenSystem::IsLoose(*tween); }));
}

}  // namespace engine
