#pragma once

#include <vector>

#include "engine/animation/particle_system.h"

namespace engine {

bool IsSolid(EParticleLook look);

// A white shape for a billboard, painted when it is first asked for; none for a plain quad or a solid.
const Texture* TextureOf(EParticleLook look);

// Adds, as quads, the shaded faces of a solid look that a camera with the rotation `view` sees.
void AddSolid(EParticleLook look, const Particle& shown, Quat view, std::vector<FlatVertex>& vertices);

}  // namespace engine
