/*
 * Moves each particle by a share of its remaining way, so it slows as it nears the target;
 * distances are measured before the move.
 */
#include "game/ui/framework/particle_pull.h"

#include <limits>

#include "engine/animation/particle_system.h"
#include "engine/core/time.h"

namespace game {

static constexpr float kArrivedDistance = 0.1f;  // world units

float PullParticles(ParticleSystem& system, Vec3 target, float speed) {
    float nearest = std::numeric_limits<float>::infinity();
    for (Particle& particle : system.Particles()) {
        const Vec3 way = target - particle.position;
        const float distance = glm::length(way);
        // The clamp keeps a long frame from overshooting: 0.5 s at speed 4 gives 2, cut to 1.
        if (distance > kArrivedDistance) particle.position += way * Clamp01(Time::Delta() * speed);
        nearest = std::min(nearest, distance);
    }
    return nearest;
}

}  // namespace game
