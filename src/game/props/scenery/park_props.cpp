/*
 * Answers the bottle's touch with tweens, physics pushes, smoke and sound. Each Describe names the
 * references that the scene fills in, and the handlers use them without a null check. A handler
 * only starts its effect and returns, so tweens and delayed calls finish the motion on later
 * frames. The parasol and the axe keep a flag that lets one touch through, and the parasol alone
 * has a reset that undoes its fold.
 */
#include "game/props/scenery/park_props.h"

#include "engine/animation/tweens.h"
#include "engine/audio/audio.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "game/play/bottle/bottle_control.h"

namespace game {
namespace {

constexpr float kBirdSeconds = 0.5f;
constexpr float kBirdOutZ = 0.045f;
constexpr float kBirdOutScale = 15;
constexpr Vec3 kSausageForce{0, 125, 0};
constexpr float kSmokeLingerSeconds = 2;
constexpr float kSwingSeconds = 1.5f;
constexpr float kDoorOpenAngle = 60;
constexpr float kFlagUpAngle = 90;
constexpr float kAxeDownAngle = 45;
constexpr float kLettersDelay = 0.2f;
constexpr float kFoldDelay = 0.3f;
constexpr float kFoldSeconds = 0.5f;
constexpr float kFoldedWeight = 92;

const Registered<ParkBirdhouse, ParkGrill, ParkLamp, ParkMailbox, ParkParasol, WoodAxe> registered;

// The angle is a target and not a step: the other two local angles keep their present values, so a
// repeated call aims at the same pose. With X and 60, angles of (0, 10, 0) give a target of (60,
// 10, 0).
void SwingTo(const Prop* owner, Ref<SceneObject> part, EAxis axis, float degrees) {
    Vec3 angles = part->LocalEuler();
    angles[static_cast<int>(axis)] = degrees;
    TweenLocalRotation(owner, part, angles, kSwingSeconds);
}

}  // namespace

void ParkBirdhouse::Describe(Fields<ParkBirdhouse>& fields) {
    fields.Add("birdTransform", &ParkBirdhouse::birdTransform);
}

void ParkBirdhouse::OnBottleTouch() {
    TweenLocalPosition(this, birdTransform, EAxis::Z, kBirdOutZ, kBirdSeconds);
    TweenScale(this, birdTransform, kBirdOutScale, kBirdSeconds).SetEase(Ease::OutBounce);
    CountTaskOnce();
    Audio::Play("birdhouse_bird");
}

void ParkGrill::Describe(Fields<ParkGrill>& fields) {
    fields.Add("sausages", &ParkGrill::sausages);
}

void ParkGrill::OnBottleTouch() {
    PlayerBottle().Effects().ShowSmoke();
    const auto twist = [] { return Random::Cosmetic().Range(-1.0f, 1.0f); };
    for (const auto& sausage : sausages) {
        sausage->AddForce(kSausageForce);
        // Braces fix the order of the three draws as x, y, z, each between -1 and 1, so every
        // sausage gets a spin of its own while the upward force is the same for all.
        sausage->AddTorque(Vec3{twist(), twist(), twist()});
    }
    CountTaskOnce();
    Audio::Play("bottle_lands_grill");
}

void ParkGrill::OnBottleLeave() {
    PlayerBottle().Effects().HideSmokeWithDelay(kSmokeLingerSeconds);
}

void ParkLamp::Describe(Fields<ParkLamp>& fields) {
    fields.Add("lampLight", &ParkLamp::lampLight);
}

void ParkMailbox::Describe(Fields<ParkMailbox>& fields) {
    fields.Add("letters", &ParkMailbox::letters)
        .Add("doorTr", &ParkMailbox::doorTr)
        .Add("flagTr", &ParkMailbox::flagTr);
}

void ParkMailbox::OnBottleTouch() {
    SwingTo(this, doorTr, EAxis::X, kDoorOpenAngle);
    SwingTo(this, flagTr, EAxis::X, kFlagUpAngle);
    // The letters are let go 0.2 s into the door's 1.5 s swing, when it has begun to open.
    After(kLettersDelay, [this] { EnableLetters(); });
    CountTaskOnce();
    Audio::Play("mailbox");
}

void ParkMailbox::EnableLetters() {
    // A kinematic body ignores gravity, so clearing the flag is what makes the letters fall.
    for (const auto& letter : letters) letter->SetKinematic(false);
}

void ParkParasol::Describe(Fields<ParkParasol>& fields) {
    fields.Add("skinnedRenderer", &ParkParasol::skinnedRenderer)
        .Add("thisMeshCollider", &ParkParasol::thisMeshCollider);
}

void ParkParasol::OnBottleTouch() {
    // The exchange reads the old flag and sets it in one step. Without it, a second touch would
    // start another fold from weight 0.
    if (std::exchange(_collided, true)) return;
    const auto fold = [this](float weight) { skinnedRenderer->SetBlendWeight(weight); };
    // The collider goes when the tween starts, not at the touch: the bottle has 0.3 s on the
    // parasol, and the fold ends at about 0.8 s.
    TweenFloat(this, 0.0f, kFoldedWeight, kFoldSeconds, fold).SetDelay(kFoldDelay).OnStart([this] { GiveWay(); });
    CountTaskOnce();
}

void ParkParasol::GiveWay() {
    thisMeshCollider->SetEnabled(false);
    Audio::Play("parasol");
}

void ParkParasol::ResetEverything() {
    // Tweens go first, since a fold still waiting or running would write its weight and switch the
    // collider off again after the lines below.
    KillTweens(this);
    _collided = false;
    skinnedRenderer->SetBlendWeight(0);
    thisMeshCollider->SetEnabled(true);
    CountTaskAgain();
}

void WoodAxe::Describe(Fields<WoodAxe>& fields) {
    fields.Add("axeRoot", &WoodAxe::axeRoot);
}

void WoodAxe::OnBottleTouch() {
    if (std::exchange(_collided, true)) return;
    SwingTo(this, axeRoot, EAxis::Y, kAxeDownAngle);
    CountTaskOnce();
    Audio::Play("axe_going_down");
}

}  // namespace game
