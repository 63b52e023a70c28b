#pragma once

#include <map>
#include <utility>

#include "engine/core/event.h"

namespace engine {

// States with entry and exit actions. The new state is current during its entry action, so a nested change to it is
// ignored like any other change to the current state. Before the first change, both states read as value 0.
template <class State>
class StateMachine {
public:
    void OnEnter(State state, Action action) { _enter[state] = std::move(action); }
    void OnExit(State state, Action action) { _exit[state] = std::move(action); }

    State Current() const { return _current; }
    State Last() const { return _last; }

    void ChangeState(State state) {
        if (_started && state == _current) return;
        if (std::exchange(_started, true)) Run(_exit);
        _last = std::exchange(_current, state);
        Run(_enter);
        Changed.Raise(_current);
    }

    Event<State> Changed;

private:
    void Run(const std::map<State, Action>& actions) const {
        if (const auto found = actions.find(_current); found != actions.end()) found->second();
    }

    std::map<State, Action> _enter;
    std::map<State, Action> _exit;
    State _current{};
    State _last{};
    bool _started = false;
};

}  // namespace engine
