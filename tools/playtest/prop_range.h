#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "playtest/player.h"

namespace playtest {

// A level that holds one prop, a jump away from where the bottle starts.
struct PropRange {
    // Prepares the level and gives the prop, ready for the first tap.
    engine::SceneObject& Load(Player& player) const;

    std::string prop;     // its name in assets/props, or the path of another template
    float height = 1.5f;  // of the start
    float offset = 0;     // metres by which the bottle comes down to the right of the prop's origin
    std::string with = "{}";
};

}  // namespace playtest
