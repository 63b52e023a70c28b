#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace engine {
class ParticleSystem;
class Text;
class TweenAnimation;
}  // namespace engine

namespace game {

// Gems that burst from a reward and fly to the gem counter.
class FlyingsGems : public Component {
public:
    static void Describe(Fields<FlyingsGems>& fields);

    void Show(bool showLabel);
    void Hide();  // only the label
    Text& Label() const { return *flyingGemsLabel; }

private:
    Task Fly();

    Ref<ParticleSystem> coinsParticles;
    float particleSpeed = 4;  // the share of the remaining way covered in a second
    Ref<Text> flyingGemsLabel;
    Ref<SceneObject> targetFrom;
    Ref<SceneObject> targetTo;
    std::vector<Ref<TweenAnimation>> flyingGemsTweeners;
};

}  // namespace game
