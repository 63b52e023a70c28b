#pragma once

#include "engine/core/math.h"
#include "game/data/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

// Draws the live particles one frame's worth toward a point of the world; `speed` is the share of the remaining way
// covered in a second. Returns how far the nearest one was from it.
float PullParticles(ParticleSystem& system, Vec3 target, float speed);

}  // namespace game
