#pragma once

#include "playtest/session.h"

namespace playtest {

// Adds to the answer of `state`. It is asked only once the game scene has started, unless it is for `Always`:
//
//     const StateReporter run([](Json& state) { state["won"] = ...; });
class StateReporter {
public:
    enum class When { SceneStarted, Always };
    using Report = void (*)(Json& state);

    explicit StateReporter(Report report, When when = When::SceneStarted);
};

}  // namespace playtest
