#pragma once

#include "playtest/session.h"

namespace playtest {

// Adds to the answer of `state`. It is asked only once the game scene has started, unless it is for `Always`:
//
//     const StatePart run([](Json& state) { state["won"] = ...; });
class StatePart {
public:
    enum class When { SceneStarted, Always };
    using Reporter = void (*)(Json& state);

    explicit StatePart(Reporter reporter, When when = When::SceneStarted);
};

}  // namespace playtest
