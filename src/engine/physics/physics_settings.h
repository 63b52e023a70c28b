#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Gravity and the layer matrix: the asset "settings/physics".
struct PhysicsSettings {
    static void Describe(Fields<PhysicsSettings>& fields);

    // For contacts and triggers alike, in either order.
    bool Interact(ELayer a, ELayer b) const;

    Vec3 gravity{0, -9.81f, 0};
    std::vector<ELayer> inertLayers;                // touch nothing
    std::map<ELayer, std::vector<ELayer>> ignores;  // pass through each other
};

}  // namespace engine
