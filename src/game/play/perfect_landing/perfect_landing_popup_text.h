#pragma once

#include <string>

#include "engine/animation/curve.h"
#include "engine/scene/component.h"
#include "engine/ui/world_graphics.h"
#include "game/data/prelude.h"

namespace game {

// A label in the world that pops, rises, fades and then destroys itself.
class PerfectLandingPopupText : public Component {
public:
    static void Describe(Fields<PerfectLandingPopupText>& fields);

    // A duration or a rise of 0 or less stands for the default.
    void Play(const std::string& label, const Sprite& sprite, float duration, float riseHeight);

private:
    void OnCreate() override;
    Task Animate(float duration, float riseHeight);
    float PopScale(float elapsed) const;
    void SetOpacity(float opacity);

    Ref<WorldText> text;
    Ref<SpriteRenderer> icon;
    Ref<SceneObject> animationRoot;
    float startYOffset = 1.5f;
    float defaultDuration = 1;
    float defaultRiseHeight = 1;
    float popScaleMultiplier = 1.12f;
    float popDuration = 0.16f;
    Curve popCurve{{0, 0}, {0.35f, 1}, {1, 0}};

    Vec3 _baseScale{1};
    Routine _animation;
};

}  // namespace game
