#pragma once

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace engine {
class Material;
}

namespace game {

// A layer of the backdrop: it rides with the camera while its picture scrolls by the way that the camera has come.
class CameraParallax : public Component {
public:
    static void Describe(Fields<CameraParallax>& fields);

private:
    void OnFrame() override;

    Asset<Material> parallaxMaterial;
    float parallaxSpeed = 0;  // widths of the picture a metre
};

}  // namespace game
