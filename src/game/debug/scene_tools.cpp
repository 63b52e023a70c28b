/*
 * Holds small independent components for a developer's scene: a read-out of a body's motion, a
 * switch for the log, a key that starts a challenge and a logger of screen height.
 */
#include "game/debug/scene_tools.h"

#include <cmath>

#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/game_manager.h"

namespace game {

static const Registered<RigidBodyInfoUI, DebugManager, ChallengesManager, Testerino> registered;

void RigidBodyInfoUI::Describe(Fields<RigidBodyInfoUI>& fields) {
    fields.Add("label", &RigidBodyInfoUI::label).Add("body", &RigidBodyInfoUI::body);
}

void RigidBodyInfoUI::Construct(BottleControl& bottle) {
    _bottle = bottle;
}

void RigidBodyInfoUI::OnFrame() {
    const RigidBody& shown = body ? *body : _bottle->Body();
    // Turns the counter-clockwise z angle into a clockwise one from 0 up to 360. Starting at 720
    // keeps the result positive for negative angles too: 90 gives 630 and then 270, -90 gives 810
    // and then 90.
    const float clockwise = std::fmod(720 - ToEuler(shown.Rotation()).z, 360.0f);
    label->SetText(fmt::format("avZ:{}\nnaZ:{}\nvY:{}", shown.AngularVelocity().z, clockwise, shown.Velocity().y));
}

void DebugManager::OnCreate() {
    Log::SetEnabled(false);
}

void ChallengesManager::Describe(Fields<ChallengesManager>& fields) {
    fields.Add("roomTemplate", &ChallengesManager::roomTemplate);
}

void ChallengesManager::Construct(GameManager& gameManager) {
    _gameManager = gameManager;
}

void ChallengesManager::OnFrame() {
    // The key does nothing until the GameManager is initialized.
    if (Input::WasDeveloperKeyPressed("s") && _gameManager->IsInitialized())
        _gameManager->PrepareSceneForChallenge(roomTemplate, 1);
}

void Testerino::OnFrame() {
    // Without a main camera there is no screen position, and the frame is skipped.
    if (const auto camera = Camera::Main()) Log::Info("{}", camera->WorldToScreenPoint(Object().Position()).y);
}

}  // namespace game
