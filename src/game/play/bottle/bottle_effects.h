#pragma once

#include <vector>

#include "engine/scene/assets.h"
#include "engine/scene/component.h"
#include "game/data/bottle_type.h"
#include "game/data/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class Bottle;
class BottleBlackEffect;
class IGameDataService;
struct BottlesSettings;

// How the player's bottle looks: the model of the current skin, and the particles and colours laid over it.
class BottleEffects : public Component {
public:
    static void Describe(Fields<BottleEffects>& fields);
    void Construct(IGameDataService& gameData);
    void Init();  // builds the model, and follows the skin from then on

    void ShowSteam();
    void HideSteam();
    void ShowSmoke();
    void HideSmoke();
    void HideSmokeWithDelay(float seconds);
    void Burn();
    void ResetEffects();  // undoes the burn and hides the smoke

    void PerfectLandingCristalCollected();
    void PlayEndlessLifeLost();
    void PlayEndlessReviveVFX();
    void PlayEndlessReviveSound();

    // Around a teleport, so that the model's particles and trails draw no line across the screen.
    void StopVFX();
    void PlayVFX();

private:
    void UpdateModel(EBottleType type);

    Asset<BottlesSettings> bottlesSettings;
    Ref<SceneObject> modelRoot;
    Ref<BottleBlackEffect> blackEffect;
    Ref<ParticleSystem> _perfectLandingVFX;
    Ref<SceneObject> endlessVFXTr;
    std::vector<Ref<ParticleSystem>> endlessReviveVFXs;
    Ref<SceneObject> endlessHeartVFXTr;
    std::vector<Ref<ParticleSystem>> endlessHeartVFXs;
    Ref<SceneObject> steam;
    Ref<ParticleSystem> smoke;

    IGameDataService* _gameDataService = nullptr;
    Ref<Bottle> _bottle;
};

}  // namespace game
