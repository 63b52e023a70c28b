#pragma once

#include "engine/core/task.h"

namespace consent {

// A task that runs beside the one that made it, until that joins it or drops it.
class Branch : public engine::Owner {
public:
    explicit Branch(engine::Task task) : _routine(Start(Run(std::move(task)))) {}

    // Passes on what the task threw.
    engine::Task Join() {
        engine::Until ended([this] { return !_routine.IsRunning(); });
        co_await ended;
        if (_failure) std::rethrow_exception(_failure);
    }

private:
    engine::Task Run(engine::Task task) {
        try {
            co_await task;
        } catch (const std::exception&) {
            _failure = std::current_exception();
        }
    }

    std::exception_ptr _failure;
    engine::Routine _routine;
};

}  // namespace consent
