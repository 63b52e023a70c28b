/*
 * Answers the bottle with light, sound, animation and particles. The lamp stays lit until it is
 * disabled or enabled anew, while the microwave and the cooler follow touch and leave. The stove
 * uses both kinds of event: a contact works its door, burners and smoke, and its trigger turns the
 * bottle's steam on and off.
 */
#include "game/props/scenery/house_props.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/game_manager.h"

namespace game {
namespace {

constexpr float kOvenOpenAngle = 90;
constexpr int kBurnerMaterial = 1;
constexpr float kHeatingSeconds = 1.5f;

const Registered<RoomLamp, RoomMicrowave, RoomLoudspeaker, KitchenStove, WaterCooler> registered;

}  // namespace

void RoomLamp::Describe(Fields<RoomLamp>& fields) {
    fields.Add("lampLight", &RoomLamp::lampLight)
        .Add("lampMesh", &RoomLamp::lampMesh)
        .Add("lampOffMat", &RoomLamp::lampOffMat)
        .Add("lampOnMat", &RoomLamp::lampOnMat);
}

void RoomLamp::OnEnable() {
    Switch(false);
}

void RoomLamp::OnBottleTouch() {
    // The light's own active flag is the state, so further touches neither switch nor sound again.
    if (lampLight->IsActiveSelf()) return;
    Switch(true);
    Audio::Play("light_on");
}

void RoomLamp::Switch(bool on) {
    lampLight->SetActive(on);
    lampMesh->SetSharedMaterial(on ? lampOnMat : lampOffMat);
}

void RoomMicrowave::Describe(Fields<RoomMicrowave>& fields) {
    fields.Add("microwaveMesh", &RoomMicrowave::microwaveMesh)
        .Add("microwaveOffMat", &RoomMicrowave::microwaveOffMat)
        .Add("microwaveOnMat", &RoomMicrowave::microwaveOnMat);
}

void RoomMicrowave::OnBottleTouch() {
    // The light comes on at each touch, but CountTaskOnce reports only the first.
    Switch(true);
    CountTaskOnce();
}

void RoomMicrowave::Switch(bool on) {
    microwaveMesh->SetSharedMaterial(on ? microwaveOnMat : microwaveOffMat);
}

void RoomLoudspeaker::Describe(Fields<RoomLoudspeaker>& fields) {
    fields.Add("animator", &RoomLoudspeaker::animator);
}

void RoomLoudspeaker::OnBottleTouch() {
    animator->SetTrigger("Loudspeaker");
    GameManager::Instance->PlayLoudspeaker();
}

void KitchenStove::Describe(Fields<KitchenStove>& fields) {
    fields.Add("door", &KitchenStove::door)
        .Add("smoke", &KitchenStove::smoke)
        .Add("stoveBurner", &KitchenStove::stoveBurner)
        .Add("activeBurner", &KitchenStove::activeBurner)
        .Add("duration", &KitchenStove::duration);
}

void KitchenStove::OnBottleTouch() {
    AnimateDoor();
    AnimateBurner();
    smoke->SetActive(true);
}

void KitchenStove::AnimateDoor() {
    // The tween takes all three angles, so the present y and z are passed back and only x goes to
    // 90.
    const Vec3 angles = door->Euler();
    TweenRotation(this, door, {kOvenOpenAngle, angles.y, angles.z}, duration).SetEase(Ease::InOutSine);
}

void KitchenStove::AnimateBurner() {
    // The heating time does not depend on duration: with the default of 1 second, the burners are
    // still heating for half a second after the door has stopped.
    TweenColor(this, stoveBurner->OwnMaterial(kBurnerMaterial), activeBurner, kHeatingSeconds);
}

void KitchenStove::OnBottleEnter() {
    PlayerBottle().Effects().ShowSteam();
}

void KitchenStove::OnBottleExit() {
    PlayerBottle().Effects().HideSteam();
}

void WaterCooler::Describe(Fields<WaterCooler>& fields) {
    fields.Add("particles", &WaterCooler::particles);
}

void WaterCooler::OnBottleTouch() {
    particles->Play();
}

// OnEnable calls this too, so the cooler starts without bubbles.
void WaterCooler::OnBottleLeave() {
    particles->Stop();
}

}  // namespace game
