#pragma once

#include "game/data/prelude.h"

namespace game {

// How the debug options act on screens, which know nothing of them. A screen subscribes while it can do the job.
struct DebugHooks {
    static inline Event<> UnlockAllBottlesAction;
    static inline Event<> CompleteAllTasksAction;
};

}  // namespace game
