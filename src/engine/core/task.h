#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/event.h"

// Timed routines and asynchronous flows. g++ 12 miscompiles some forms, so:
//  - never write co_await in the condition of an `if` or a `while`: keep its result in a local first;
//  - a lambda that owns something, or an aggregate temporary, gets a name before it goes into a co_await;
//  - a coroutine is a function with by-value parameters, never a lambda with captures.
namespace engine {

class Wait;
struct RoutineState;

namespace detail {

struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> done) noexcept {
            return done.promise().caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }

    RoutineState* routine = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    T Take() { return std::move(*result); }
    std::optional<T> result;
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() {}
    void Take() {}
};

}  // namespace detail

// A coroutine that does nothing until it is awaited, or started by an Owner. Its exception reaches whoever awaits it.
template <class T>
class [[nodiscard]] TaskOf {
public:
    struct promise_type : detail::PromiseResult<T> {
        TaskOf get_return_object() { return TaskOf(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    TaskOf(TaskOf&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    ~TaskOf() {
        if (_handle) _handle.destroy();
    }

    bool await_ready() const noexcept { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
        _handle.promise().caller = caller;
        _handle.promise().routine = caller.promise().routine;
        return _handle;
    }

    T await_resume() {
        if (_handle.promise().failure) std::rethrow_exception(_handle.promise().failure);
        return _handle.promise().Take();
    }

private:
    friend struct RoutineState;
    explicit TaskOf(std::coroutine_handle<promise_type> handle) : _handle(handle) {}

    std::coroutine_handle<promise_type> _handle;
};

using Task = TaskOf<void>;

// The base of what a task can wait for. From the next frame on it is asked once a frame whether it is over.
class Wait {
public:
    virtual ~Wait() = default;
    virtual bool IsOver() = 0;
    virtual bool IsAtEndOfFrame() const { return false; }
    // Asked again after another routine has run, so that what it does ends the wait in the same frame.
    virtual bool IsCondition() const { return false; }

    bool await_ready() { return false; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        Suspend(*waiting.promise().routine, waiting);
    }
    void await_resume() {}

private:
    void Suspend(RoutineState& routine, std::coroutine_handle<> waiting);
};

struct NextFrame : Wait {
    bool IsOver() override { return true; }
};

// Resumes in this same frame, after the after-frame callbacks.
struct EndOfFrame : Wait {
    bool IsOver() override { return true; }
    bool IsAtEndOfFrame() const override { return true; }
};

// Game time: it stands still while the game is paused.
class Seconds : public Wait {
public:
    explicit Seconds(double seconds);
    bool IsOver() override;

private:
    double _end;
};

class RealSeconds : public Wait {
public:
    explicit RealSeconds(double seconds);
    bool IsOver() override;

private:
    double _end;
};

// Does not suspend when the condition already holds, and ends in the frame in which a routine meets it.
class Until : public Wait {
public:
    explicit Until(std::function<bool()> condition) : _condition(std::move(condition)) {}
    bool await_ready() { return _condition(); }
    bool IsOver() override { return _condition(); }
    bool IsCondition() const override { return true; }

private:
    std::function<bool()> _condition;
};

// A shared flag that asks a flow to stop; copies are the same token.
class CancellationToken {
public:
    void Cancel() const { *_cancelled = true; }
    bool IsCancelled() const { return *_cancelled; }

private:
    std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

// A started task. Dropping the handle does not stop it.
class Routine {
public:
    Routine() = default;
    explicit Routine(std::weak_ptr<RoutineState> state) : _state(std::move(state)) {}

    bool IsRunning() const;
    // A routine that stops itself runs on to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineState> _state;
};

// The base of components and services: its routines, subscriptions and tweens end with it.
class Owner : public Tracked {
public:
    ~Owner() override;

    // Runs the task at once, up to its first wait. An exception that leaves it is logged.
    Routine Start(Task task);
    Routine After(double gameSeconds, Action action);
    Routine AfterReal(double realSeconds, Action action);
    void StopAllRoutines();

    // A callback for someone who may outlive this owner: once the owner is gone, calling it does nothing.
    template <class Callback>
    auto WhileAlive(Callback callback) const {
        return [life = Life(), callback = std::move(callback)](auto&&... args) mutable {
            if (life.IsAlive()) callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    std::vector<Routine> _routines;
};

// Resumes the waiting routines, in the order they were started, and then those waiting on a condition that a later
// one has met. The frame loop calls it.
class Scheduler {
public:
    static void RunRoutines();
    static void RunEndOfFrameRoutines();
    static int RunningCount();

    // The one call that is safe from any thread: the action runs on the main thread at the start of a frame.
    static void Post(Action action);
    static void RunPosted();
    static void Reset();
};

}  // namespace engine
