/*
 * Shifts texture offsets over time, either in random jumps on one renderer's own material or as a
 * steady scroll of a material asset.
 */
#include "game/props/effects/texture_movers.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"

namespace game {

static const Registered<UVNoise, UVMover> registered;

void UVNoise::Describe(Fields<UVNoise>& fields) {
    fields.Add("uvRand", &UVNoise::uvRand)
        .Add("frameDelay", &UVNoise::frameDelay)
        .Add("smoothScroll", &UVNoise::smoothScroll)
        .Add("renderModel", &UVNoise::renderModel);
}

Task UVNoise::Flicker() {
    // Has no end of its own; OnDisable stops the routine.
    while (true) {
        _scrolled += smoothScroll * Time::Delta();
        // Keeps only the fraction, 1.25 becoming 0.25, so the sum stays small however long it
        // runs.
        _scrolled -= glm::trunc(_scrolled);
        // One random value scales both components, so the jumps lie along the line of uvRand.
        renderModel->OwnMaterial().SetTextureOffset(uvRand * Random::Cosmetic().Value() + _scrolled);
        co_await Seconds(frameDelay);
    }
}

void UVMover::Describe(Fields<UVMover>& fields) {
    fields.Add("Material", &UVMover::_material).Add("Speed", &UVMover::Speed);
}

void UVMover::OnFirstFrame() {
    _material->SetTextureOffset(Vec2(0));
}

void UVMover::OnFrame() {
    // Adds to the material's current offset, so several movers on one material add up their
    // speeds.
    _material->SetTextureOffset(_material->TextureOffset() + Vec2(Speed * Time::Delta(), 0));
}

}  // namespace game
