/*
 * Carries the bottle by making it a child of the moving prop for as long as it stands there. A
 * vehicle sets off at the first contact, and its moving flag then stays set, so later contacts
 * only take the bottle along again. Disabling a vehicle or reviving the player goes through the
 * virtual StopEverything, which kills the tweens and lets the cars put out their lights too. Only
 * the reset after a revive also moves the vehicle back to its start.
 */
#include "game/props/carriers/carriers.h"

#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/scene/registry.h"
#include "game/play/bottle/bottle_control.h"

namespace game {
namespace {

constexpr float kWheelDegreesPerSecond = -360;  // clockwise: the cars drive to the right
constexpr float kFlashSeconds = 0.2f;
constexpr std::string_view kRollingSound = "skateboard_rolling";

const Registered<WashingMachine, SkateboardMover, MonsterCar, CopCar> registered;

}  // namespace

void Carrier::Describe(Fields<Carrier>& fields) {
    fields.Add("thisTransform", &Carrier::thisTransform);
}

void Carrier::TakeBottle() {
    PlayerBottle().Object().SetParent(thisTransform.Get());
}

// The next carrier may have taken it already.
void Carrier::ReleaseBottle() {
    SceneObject& bottle = PlayerBottle().Object();
    if (thisTransform == bottle.Parent()) bottle.SetParent(nullptr);
}

void WashingMachine::Describe(Fields<WashingMachine>& fields) {
    fields.Base<Carrier>().Add("washingOn", &WashingMachine::washingOn).Add("washingOff", &WashingMachine::washingOff);
}

void WashingMachine::OnBottleTouch() {
    ShowWashing(true);
    TakeBottle();
}

void WashingMachine::OnBottleLeave() {
    ShowWashing(false);
    ReleaseBottle();
}

void WashingMachine::ShowWashing(bool washing) {
    washingOff->SetActive(!washing);
    washingOn->SetActive(washing);
}

void Vehicle::Describe(Fields<Vehicle>& fields) {
    fields.Base<Carrier>().Add("destination", &Vehicle::destination).Add("duration", &Vehicle::duration);
}

// The start is kept as a local position because ResetEverything writes it back with
// SetLocalPosition, while the drive itself aims at a world x.
void Vehicle::OnEnable() {
    _startPosition = thisTransform->LocalPosition();
    // A pointer to a virtual method still calls the override, so a skateboard gets its own
    // ResetEverything.
    ResetOnRevive(&Vehicle::ResetEverything);
}

void Vehicle::OnDisable() {
    IgnoreRevives();
    StopEverything();
}

// The destination's x is read once, here, so moving the destination later does not bend the drive.
// The tween belongs to this object, which is how StopEverything finds it.
Tween Vehicle::AnimateMove() {
    _moving = true;
    return TweenPosition(this, thisTransform, EAxis::X, destination->Position().x, duration).SetEase(Ease::InOutSine);
}

void Vehicle::StopEverything() {
    KillTweens(this);
    _moving = false;
}

// Stops first, since a tween still running would write over the restored position.
void Vehicle::ResetEverything() {
    StopEverything();
    thisTransform->SetLocalPosition(_startPosition);
}

void SkateboardMover::OnBottleEnter() {
    if (!HasSetOff()) AnimateMove().OnComplete([] { Audio::Stop(kRollingSound); });
    TakeBottle();
    Audio::Play(kRollingSound);
}

void SkateboardMover::ResetEverything() {
    Log::Info("ResetSkateboard");
    Vehicle::ResetEverything();
}

void MonsterCar::Describe(Fields<MonsterCar>& fields) {
    fields.Base<Vehicle>().Add("wheels", &MonsterCar::wheels).Add("carLight", &MonsterCar::carLight);
}

void MonsterCar::OnBottleTouch() {
    if (!HasSetOff()) {
        carLight->SetActive(true);
        AnimateMove();
        AnimateWheels();
        CountTaskOnce();
    }
    TakeBottle();
    PlayerBottle().ResetJumps();
    Audio::Play("monster_truck");
}

void MonsterCar::OnBottleLeave() {
    ReleaseBottle();
    carLight->SetActive(false);
}

// With a duration of 3 seconds a wheel turns 3 * -360 = -1080 degrees, three full turns. Duration
// and easing match those of AnimateMove, so the wheels speed up and slow down with the car.
void MonsterCar::AnimateWheels() {
    for (const auto& wheel : wheels)
        TweenSpin(this, wheel, {0, 0, duration * kWheelDegreesPerSecond}, duration).SetEase(Ease::InOutSine);
}

void MonsterCar::StopEverything() {
    carLight->SetActive(false);
    Vehicle::StopEverything();
}

void CopCar::Describe(Fields<CopCar>& fields) {
    fields.Base<Vehicle>().Add("redLight", &CopCar::redLight).Add("blueLight", &CopCar::blueLight);
}

void CopCar::OnBottleTouch() {
    if (!HasSetOff()) {
        AnimateMove();
        StartWhileActive(AnimateLights());
        CountTaskOnce();
    }
    TakeBottle();
    PlayerBottle().ResetJumps();
    Audio::Play("police_car");
}

void CopCar::OnBottleLeave() {
    ReleaseBottle();
    _lightsOn = false;
}

// The flag is read once per red and blue cycle, so the flashing can run on for up to 0.4 seconds
// after it is cleared.
Task CopCar::AnimateLights() {
    _lightsOn = true;
    while (_lightsOn) {
        ShowRed(true);
        co_await Seconds(kFlashSeconds);
        ShowRed(false);
        co_await Seconds(kFlashSeconds);
    }
}

void CopCar::ShowRed(bool red) {
    redLight->SetActive(red);
    blueLight->SetActive(!red);
}

void CopCar::StopEverything() {
    _lightsOn = false;
    Vehicle::StopEverything();
}

}  // namespace game
