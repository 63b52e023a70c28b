#include "engine/core/task.h"

#include <mutex>

#include "engine/core/time.h"

namespace engine {

// One started task with all that it awaits.
struct RoutineState {
    explicit RoutineState(Task started) : next(started._handle) {
        started._handle.promise().routine = this;
        task.emplace(std::move(started));
    }

    void Resume() {
        resuming = true;
        next.resume();
        resuming = false;
        if (task->_handle.done()) {
            stopped = true;
            Guarded([this] { task->await_resume(); });
        }
        if (stopped) task.reset();
    }

    // A coroutine cannot be destroyed under its own feet: one that is running goes when it next suspends.
    void Stop() {
        if (!std::exchange(stopped, true) && !resuming) task.reset();
    }

    std::optional<Task> task;
    std::coroutine_handle<> next;
    Wait* wait = nullptr;
    int waitingSince = 0;  // frame
    bool resuming = false;
    bool stopped = false;
};

namespace {

// A wait of 0.1f seconds is six frames, although the float is a hair more than that.
constexpr double kTolerance = 1e-5;

std::vector<std::shared_ptr<RoutineState>> routines;
std::mutex postedMutex;
std::vector<Action> posted;

bool IsOver(RoutineState& routine) {
    bool over = false;
    if (!Guarded([&] { over = routine.wait->IsOver(); })) routine.Stop();
    return over && !routine.stopped;
}

bool IsDue(RoutineState& routine, bool atEndOfFrame) {
    if (routine.stopped || routine.wait->IsAtEndOfFrame() != atEndOfFrame) return false;
    if (!atEndOfFrame && routine.waitingSince == Time::Frame()) return false;
    return IsOver(routine);
}

// A condition is asked again, even one first awaited in this frame: it was asked then and did not hold.
bool IsMetSince(RoutineState& routine) {
    return !routine.stopped && !routine.wait->IsAtEndOfFrame() && routine.wait->IsCondition() && IsOver(routine);
}

// A flow of several routines would otherwise lose a frame wherever one waits for another that was started after it.
// The rounds end with one that resumes nothing: only routines that hand over to each other without end go on.
void ResumeMetConditions() {
    for (bool resumed = true; resumed;) {
        resumed = false;
        for (size_t i = 0; i < routines.size(); ++i) {
            if (RoutineState& routine = *routines[i]; IsMetSince(routine)) {
                routine.Resume();
                resumed = true;
            }
        }
    }
}

void RunDue(bool atEndOfFrame) {
    bool resumed = false;
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
        if (RoutineState& routine = *routines[i]; IsDue(routine, atEndOfFrame)) {
            routine.Resume();
            resumed = true;
        }
    }
    if (resumed && !atEndOfFrame) ResumeMetConditions();
    std::erase_if(routines, [](const auto& routine) { return routine->stopped; });
}

template <class Delay>
Task RunAfter(double seconds, Action action) {
    co_await Delay(seconds);
    action();
}

}  // namespace

void Wait::Suspend(RoutineState& routine, std::coroutine_handle<> waiting) {
    routine.wait = this;
    routine.next = waiting;
    routine.waitingSince = Time::Frame();
}

Seconds::Seconds(double seconds) : _end(Time::Now() + seconds - kTolerance) {}

bool Seconds::IsOver() {
    return Time::Now() >= _end;
}

RealSeconds::RealSeconds(double seconds) : _end(Time::RealNow() + seconds - kTolerance) {}

bool RealSeconds::IsOver() {
    return Time::RealNow() >= _end;
}

bool Routine::IsRunning() const {
    const auto state = _state.lock();
    return state && !state->stopped;
}

void Routine::Stop() {
    if (const auto state = _state.lock()) state->Stop();
}

Owner::~Owner() {
    StopAllRoutines();
}

Routine Owner::Start(Task task) {
    const auto state = std::make_shared<RoutineState>(std::move(task));
    std::erase_if(_routines, [](const Routine& routine) { return !routine.IsRunning(); });
    _routines.emplace_back(state);
    routines.push_back(state);
    state->Resume();
    return Routine(state);
}

Routine Owner::After(double gameSeconds, Action action) {
    return Start(RunAfter<Seconds>(gameSeconds, std::move(action)));
}

Routine Owner::AfterReal(double realSeconds, Action action) {
    return Start(RunAfter<RealSeconds>(realSeconds, std::move(action)));
}

void Owner::StopAllRoutines() {
    for (Routine& routine : std::exchange(_routines, {})) routine.Stop();
}

void Scheduler::RunRoutines() {
    RunDue(false);
}

void Scheduler::RunEndOfFrameRoutines() {
    RunDue(true);
}

int Scheduler::RunningCount() {
    return static_cast<int>(std::ranges::count_if(routines, [](const auto& routine) { return !routine->stopped; }));
}

void Scheduler::Post(Action action) {
    const std::scoped_lock lock(postedMutex);
    posted.push_back(std::move(action));
}

void Scheduler::RunPosted() {
    std::vector<Action> actions;
    {
        const std::scoped_lock lock(postedMutex);
        actions.swap(posted);
    }
    for (const Action& action : actions) Guarded(action);
}

void Scheduler::Reset() {
    for (const auto& routine : std::exchange(routines, {})) routine->Stop();
    const std::scoped_lock lock(postedMutex);
    posted.clear();
}

}  // namespace engine
