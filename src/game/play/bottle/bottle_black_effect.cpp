/*
 * Paints every material of a model black and gives the colours back later. The renderers are
 * gathered once per model, a burn fills the list of remembered colours, and restoring empties it,
 * so a second restore changes nothing.
 */
#include "game/play/bottle/bottle_black_effect.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"

namespace game {

static const Registered<BottleBlackEffect> registered;

void BottleBlackEffect::InitializeEffect() {
    _renderers = Object().FindAllInChildren<MeshRenderer>();
}

void BottleBlackEffect::ApplyEffect() {
    ResetColors();  // or a second burn would remember black
    for (const Ref<MeshRenderer>& renderer : _renderers) {
        for (int i = 0; renderer && i < renderer->MaterialCount(); ++i) {
            Material& material = renderer->OwnMaterial(i);
            _colors.push_back({material, material.GetColor()});
            material.SetColor(kBlack);
        }
    }
}

void BottleBlackEffect::ResetColors() {
    // A material that no longer exists is skipped.
    for (const auto& [material, color] : std::exchange(_colors, {}))
        if (material) material->SetColor(color);
}

}  // namespace game
