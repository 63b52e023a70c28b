#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/task.h"

// The game speaks the engine's vocabulary without a prefix.
namespace game {
using namespace engine;
}
