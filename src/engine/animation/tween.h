#pragma once

#include <concepts>
#include <functional>
#include <memory>

#include "engine/animation/curve.h"
#include "engine/core/task.h"

// Every tween names its owner first and ends with it, so its callbacks may capture the owner:
//
//     _pulse = TweenScale(this, button, 1.1f, 0.5f).SetEase(Ease::InOutSine).LoopForever(ELoop::Yoyo);
//     Sequence(this).Append(TweenScale(this, cap, 0.7f, 0.1f)).AppendInterval(1).OnComplete([this] { Hide(); });
//     co_await TweenFloat(this, renderer->OwnMaterial(), "_Transparency", 0, fadeInOutSpeed);
//
// The tweens of objects, materials and bodies are in tweens.h.
namespace engine {

class TweenState;
class TweenWait;

enum class ELoop { Restart, Yoyo };

// A handle to a tween or a sequence. It plays by itself, on game time, whether or not its owner is active.
// Dropping the handle does not stop it; every call on a handle whose tween is over does nothing.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease) const;  // OutQuad unless set; a sequence has none of its own
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;                           // once, before the first loop
    Tween SetLoops(int count, ELoop loop = ELoop::Restart) const;  // each way of a yoyo counts as one
    Tween LoopForever(ELoop loop = ELoop::Restart) const { return SetLoops(kForever, loop); }
    Tween UseRealTime(bool realTime = true) const;     // it plays on while the game is paused
    Tween SetTarget(Ref<const Tracked> target) const;  // it also ends with this; see KillTweens
    Tween KeepWhenComplete() const;                    // so that it can be rewound or restarted
    Tween OnStart(Action action) const;                // after the delay
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;  // not when it is killed

    // For a sequence. Set a step up before adding it; one that loops for ever plays once in each of the sequence's
    // loops.
    Tween Append(Tween step) const;  // after everything so far
    Tween Join(Tween step) const;    // together with the step appended last
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    bool IsActive() const;  // neither killed nor completed and released
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    void Rewind() const;  // back to its start values, paused
    void Restart() const;
    void Complete() const;  // to its end values at once, with its callbacks; not for one that loops for ever
    void Kill() const;      // it stays where it is

    // Resumes in the frame after the tween has ended: true when it completed, false when it was killed.
    TweenWait operator co_await() const;

private:
    template <class Change>
    Tween With(Change change) const;

    std::weak_ptr<TweenState> _state;
};

// What `co_await tween` waits on.
class TweenWait : public Wait {
public:
    explicit TweenWait(std::shared_ptr<const TweenState> state) : _state(std::move(state)) {}
    bool IsOver() override;
    bool await_resume() const;

private:
    std::shared_ptr<const TweenState> _state;
};

// Where a tween starts: a value, or a function that is asked when the tween starts (after its delay, at its turn).
template <class T>
struct TweenStart {
    TweenStart(T value) : get([value] { return value; }) {}
    template <std::invocable Getter>
    TweenStart(Getter getter) : get(std::move(getter)) {}

    std::function<T()> get;
};

template <class T>
using Setter = std::function<void(T)>;

Tween TweenFloat(const Tracked* owner, TweenStart<float> from, float to, float seconds, Setter<float> set);
Tween TweenInt(const Tracked* owner, TweenStart<int> from, int to, float seconds, Setter<int> set);  // rounds
Tween TweenVec3(const Tracked* owner, TweenStart<Vec3> from, Vec3 to, float seconds, Setter<Vec3> set);
Tween TweenColor(const Tracked* owner, TweenStart<Color> from, Color to, float seconds, Setter<Color> set);
// The shortest way round.
Tween TweenQuat(const Tracked* owner, TweenStart<Quat> from, Quat to, float seconds, Setter<Quat> set);

// The general form: `begin` is called once, when the tween starts, and gives what takes the eased progress.
Tween TweenProgress(const Tracked* owner, float seconds, std::function<Setter<float>()> begin);

Tween Sequence(const Tracked* owner);
Tween DelayedCall(const Tracked* owner, float seconds, Action action);

// Kills every tween with this owner or target, and every sequence that holds such a step.
void KillTweens(Ref<const Tracked> ownerOrTarget);
int ActiveTweenCount();

}  // namespace engine
