#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/data/prelude.h"

namespace engine {
class ParticleSystem;
}

// What the special skins leave in the air.
namespace game {

// Plays its particles while the player's bottle is in the air.
class PremiumBottle : public Component {
public:
    static void Describe(Fields<PremiumBottle>& fields);

    void PlayParticles();
    void StopParticles();

private:
    void OnFrame() override;

    Ref<ParticleSystem> particles;
};

// Bubbles that follow their object without being its child.
class PremiumBubbles : public Component {
public:
    static void Describe(Fields<PremiumBubbles>& fields);

    void ShowBubbles();
    void HideBubbles();

private:
    void OnEnable() override { ShowBubbles(); }
    void OnDisable() override { HideBubbles(); }
    void OnFrame() override { Follow(); }
    void Follow();

    Template premiumBubblesTemplate;

    Ref<SceneObject> _instance;
};

}  // namespace game
