/*
 * Handles a tower's stars, tutorial steps, side walls and wrapped platforms. Stars and tutorial
 * steps latch on their first accepted entry and need Construct beforehand, since they use the run
 * and the UI unchecked. Walls work in pairs through the bottle's singleton, and the platform
 * copies are made on the first frame, one to each side.
 */
#include "game/props/triggers/tower_jump_triggers.h"

#include "engine/audio/audio.h"
#include "engine/scene/registry.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/run_context.h"

namespace game {
namespace {

constexpr float kTowerWidth = 6.5f;

const Registered<TowerJumpStar, TowerJumpTutorialTrigger, TowerJumpWalls, TowerJumpMovingPlatform> registered;

}  // namespace

void TowerJumpStar::Describe(Fields<TowerJumpStar>& fields) {
    fields.Add("root", &TowerJumpStar::root).Add("vfx", &TowerJumpStar::vfx).Add("sound", &TowerJumpStar::sound);
}

void TowerJumpStar::Construct(RunContext& run, IPlayUI& ui) {
    _run = &run;
    _ui = &ui;
}

void TowerJumpStar::OnBottleEnter() {
    // Keeps one star from being counted twice.
    if (std::exchange(_triggered, true)) return;
    root->SetActive(false);
    vfx->SetActive(true);
    Audio::Play(sound);
    // The count rises before the UI is told, because the call carries no number and a UI that
    // reads the run must find this star included.
    ++_run->TowerJumpStars;
    _ui->UpdateTowerJumpStars();
}

void TowerJumpTutorialTrigger::Describe(Fields<TowerJumpTutorialTrigger>& fields) {
    fields.Add("tutorialType", &TowerJumpTutorialTrigger::tutorialType)
        .Add("coinTransform", &TowerJumpTutorialTrigger::coinTransform);
}

void TowerJumpTutorialTrigger::Construct(RunContext& run, IPlayUI& ui) {
    _run = &run;
    _ui = &ui;
}

void TowerJumpTutorialTrigger::OnBottleEnter() {
    BottleControl& bottle = *BottleControl::Instance;
    // The exchange stands last, so an entry with the tutorial off or a dead bottle leaves the step
    // unspent for a later one.
    if (!_run->TowerJumpTutorialEnabled || bottle.IsDead() || std::exchange(_triggered, true)) return;
    _ui->ShowTowerJumpTutorial(tutorialType, coinTransform);
    bottle.Freeze();
}

void TowerJumpWalls::Describe(Fields<TowerJumpWalls>& fields) {
    fields.Add("teleportTr", &TowerJumpWalls::teleportTr).Add("otherWall", &TowerJumpWalls::otherWall);
}

void TowerJumpWalls::OnBottleEnter() {
    // The arrival point belongs to the other wall, so each wall of a pair must name its partner
    // and have a teleportTr of its own.
    BottleControl::Instance->TeleportBottleTowerJump(*otherWall->teleportTr);
}

void TowerJumpMovingPlatform::Describe(Fields<TowerJumpMovingPlatform>& fields) {
    fields.Add("fakePlatform", &TowerJumpMovingPlatform::fakePlatform)
        .Bindable("CreateLeftPlatform", &TowerJumpMovingPlatform::CreateLeftPlatform)
        .Bindable("CreateRightPlatform", &TowerJumpMovingPlatform::CreateRightPlatform);
}

void TowerJumpMovingPlatform::OnFirstFrame() {
    CreateLeftPlatform();
    CreateRightPlatform();
}

void TowerJumpMovingPlatform::CreateLeftPlatform() {
    CreateSubPlatform(-kTowerWidth);
}

void TowerJumpMovingPlatform::CreateRightPlatform() {
    CreateSubPlatform(kTowerWidth);
}

void TowerJumpMovingPlatform::CreateSubPlatform(float offset) {
    SceneObject& copy = Clone(*fakePlatform, fakePlatform->Parent());
    // The offset follows the copy's own x axis: for a platform turned 90 degrees about z, (6.5, 0,
    // 0) becomes (0, 6.5, 0).
    copy.SetPosition(copy.Position() + copy.Rotation() * Vec3(offset, 0, 0));
    // Switched on explicitly, so that fakePlatform itself may stay inactive in the scene.
    copy.SetActive(true);
}

}  // namespace game
