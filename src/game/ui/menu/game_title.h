#pragma once

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace engine {
class SpriteRenderer;
class TweenAnimation;
}  // namespace engine

namespace game {

class RunContext;

// The logo that hangs in the world until play starts, with a badge for the mode.
class GameTitle : public Component {
public:
    static void Describe(Fields<GameTitle>& fields);
    static inline Ref<GameTitle> Instance;
    void Construct(RunContext& run) { _run = &run; }

    void Show();
    void Hide();  // plays its way out
    void HideImmediate();
    void SetLogoPosition();
    void SetLogoPositionForTowerJump(Vec3 position);

private:
    void OnCreate() override { Instance = this; }
    void HideBadges();

    Ref<SceneObject> towerJumpMode;
    Ref<SceneObject> classicMode;
    Ref<TweenAnimation> thisAnimation;
    Ref<SpriteRenderer> spriteRenderer;

    RunContext* _run = nullptr;
};

}  // namespace game
