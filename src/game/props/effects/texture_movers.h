#pragma once

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace game {

// Makes one renderer's texture jump about, like a screen with bad reception.
class UVNoise : public Component {
public:
    static void Describe(Fields<UVNoise>& fields);

private:
    void OnEnable() override { _flicker = Start(Flicker()); }
    void OnDisable() override { _flicker.Stop(); }
    Task Flicker();

    Vec2 uvRand{0, 1};           // the longest jump
    float frameDelay = 0.32f;    // seconds between jumps
    Vec2 smoothScroll{0.5f, 0};  // added at each jump, times the frame's seconds
    Ref<MeshRenderer> renderModel;

    Routine _flicker;
    Vec2 _scrolled{0};
};

// Scrolls a shared material sideways, on everything that uses it.
class UVMover : public Component {
public:
    static void Describe(Fields<UVMover>& fields);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Asset<Material> _material;
    float Speed = 1;  // textures a second
};

}  // namespace game
