/*
 * Describes the fields of the physics settings and decides from their layer lists whether two
 * layers may touch.
 */
#include "engine/physics/physics_settings.h"

#include "engine/scene/registry.h"

namespace engine {

static const Registered<PhysicsSettings> registered;

void PhysicsSettings::Describe(Fields<PhysicsSettings>& fields) {
    fields.Add("gravity", &PhysicsSettings::gravity)
        .Add("inertLayers", &PhysicsSettings::inertLayers)
        .Add("ignores", &PhysicsSettings::ignores);
}

bool PhysicsSettings::Interact(ELayer a, ELayer b) const {
    const auto avoids = [this](ELayer layer, ELayer other) {
        if (std::ranges::count(inertLayers, layer) > 0) return true;
        const auto ignored = ignores.find(layer);
        return ignored != ignores.end() && std::ranges::count(ignored->second, other) > 0;
    };
    // Asked both ways round, so an entry under one layer is enough: if only a lists b, Interact(b,
    // a) is false too.
    return !avoids(a, b) && !avoids(b, a);
}

}  // namespace engine
