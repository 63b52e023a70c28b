#pragma once

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "game/data/prelude.h"

namespace game {

// One frame's turn of the light rays behind a screen.
inline void RotateLights(SceneObject& lights) {
    constexpr float kDegreesPerSecond = -5;
    lights.SetLocalEuler(lights.LocalEuler() + Vec3(0, 0, kDegreesPerSecond * Time::Delta()));
}

}  // namespace game
