#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

// Chars everything under its object, and gives the colours back.
class BottleBlackEffect : public Component {
public:
    void InitializeEffect();  // after the model has changed
    void ApplyEffect();
    void ResetColors();

private:
    struct OriginalColor {
        Ref<Material> material;
        Color color;
    };

    std::vector<Ref<MeshRenderer>> _renderers;
    std::vector<OriginalColor> _colors;
};

}  // namespace game
