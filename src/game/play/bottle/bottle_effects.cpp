/*
 * Builds the model of the chosen skin and plays the sounds, particles and colours that go with the
 * bottle's fortunes. Construct must precede Init, which builds the first model and then rebuilds
 * it whenever the current skin changes. The burn works on that model's renderers, so they are
 * gathered anew after each rebuild.
 */
#include "game/play/bottle/bottle_effects.h"

#include "engine/animation/particle_system.h"
#include "engine/audio/audio.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "game/data/bottles_settings.h"
#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_game_data_service.h"
#include "game/play/bottle/bottle.h"
#include "game/play/bottle/bottle_black_effect.h"

namespace game {
namespace {

constexpr float kInFrontOfBottle = 0.15f;
constexpr EBottleType kFireproofSkin = EBottleType::UniqueSkin1;

const Registered<BottleEffects> registered;

// A unit vector, or zero when there is no main camera or it stands at the position itself, as a
// vector of no length cannot be normalized.
Vec3 TowardCamera(Vec3 position) {
    const Camera* const camera = Camera::Main();
    const Vec3 way = camera ? camera->Object().Position() - position : Vec3(0);
    return glm::length(way) < 0.00001f ? Vec3(0) : glm::normalize(way);
}

// The bottle may be at any angle, and the effect is always upright.
void PlayAt(Vec3 position, SceneObject& holder, const std::vector<Ref<ParticleSystem>>& systems) {
    holder.SetPosition(position);
    holder.SetRotation(kNoRotation);
    for (const auto& particles : systems) particles->Restart();
}

}  // namespace

void BottleEffects::Describe(Fields<BottleEffects>& fields) {
    fields.Add("bottlesSettings", &BottleEffects::bottlesSettings)
        .Add("modelRoot", &BottleEffects::modelRoot)
        .Add("blackEffect", &BottleEffects::blackEffect)
        .Add("_perfectLandingVFX", &BottleEffects::_perfectLandingVFX)
        .Add("endlessVFXTr", &BottleEffects::endlessVFXTr)
        .Add("endlessReviveVFXs", &BottleEffects::endlessReviveVFXs)
        .Add("endlessHeartVFXTr", &BottleEffects::endlessHeartVFXTr)
        .Add("endlessHeartVFXs", &BottleEffects::endlessHeartVFXs)
        .Add("steam", &BottleEffects::steam)
        .Add("smoke", &BottleEffects::smoke);
}

void BottleEffects::Construct(IGameDataService& gameData) {
    _gameDataService = &gameData;
}

void BottleEffects::Init() {
    IBottleProgressService& skins = _gameDataService->BottleService();
    UpdateModel(skins.CurrentBottle());
    skins.OnCurrentBottleChanged.Subscribe(this, &BottleEffects::UpdateModel);
}

void BottleEffects::UpdateModel(EBottleType type) {
    const BottleData* const skin = bottlesSettings->GetBottleData(type);
    // A skin without data leaves the present model in place.
    if (!skin) return;
    modelRoot->DestroyChildren();
    _bottle = Instantiate<Bottle>(skin->bottleTemplate, modelRoot.Get());
    // Must come after the new model is built, or a burn would look for the renderers of the old
    // one.
    blackEffect->InitializeEffect();
}

void BottleEffects::ShowSteam() {
    steam->SetActive(true);
}

void BottleEffects::HideSteam() {
    steam->SetActive(false);
}

void BottleEffects::ShowSmoke() {
    // The object is made active before its particles are started; HideSmoke goes the other way
    // round.
    smoke->Object().SetActive(true);
    smoke->Play();
}

void BottleEffects::HideSmoke() {
    smoke->Stop();
    smoke->Object().SetActive(false);
}

void BottleEffects::HideSmokeWithDelay(float seconds) {
    // Unlike HideSmoke, this leaves the object active and only stops the particle system.
    After(seconds, [this] { smoke->Stop(); });
}

void BottleEffects::Burn() {
    // One skin does not char; the caller still handles the death or the lost life as usual.
    if (_gameDataService->BottleService().CurrentBottle() != kFireproofSkin) blackEffect->ApplyEffect();
}

// A stove that goes with its room never says that the bottle has left, so the steam is hidden here too.
void BottleEffects::ResetEffects() {
    blackEffect->ResetColors();
    HideSmoke();
    HideSteam();
}

void BottleEffects::PerfectLandingCristalCollected() {
    _perfectLandingVFX->Restart();
    Audio::Play("SFX_Ding_plus_1");
    Audio::Play("SFX_Sphere_streak");
}

void BottleEffects::PlayEndlessLifeLost() {
    const Vec3 position = Object().Position();
    // Moved 0.15 m toward the camera, so that the bottle does not cover the effect. Without a
    // camera it plays at the bottle's own position.
    PlayAt(position + TowardCamera(position) * kInFrontOfBottle, *endlessHeartVFXTr, endlessHeartVFXs);
    Audio::Play("level_lose");
}

void BottleEffects::PlayEndlessReviveVFX() {
    PlayAt(Object().Position(), *endlessVFXTr, endlessReviveVFXs);
}

void BottleEffects::PlayEndlessReviveSound() {
    Audio::Play("SFX_Magic_game");
}

void BottleEffects::StopVFX() {
    // There is no model before Init, or if the skin had no data, and a teleport must work even
    // then.
    if (_bottle) _bottle->StopVFX();
}

void BottleEffects::PlayVFX() {
    if (_bottle) _bottle->PlayVFX();
}

}  // namespace game
