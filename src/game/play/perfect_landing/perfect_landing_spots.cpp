/*
 * Handles the two kinds of perfect landing spot, a zone that only sizes its trigger box and a
 * crystal that reports the bottle. A crystal is used up at creation, and a touch does nothing
 * while Used stays set. Otherwise a touch goes to the coordinator first and then uses the crystal
 * up.
 */
#include "game/play/perfect_landing/perfect_landing_spots.h"

#include "engine/physics/collider.h"
#include "engine/scene/registry.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/game_manager.h"
#include "game/play/perfect_landing/perfect_landing_coordinator.h"

namespace game {
namespace {

constexpr float kDefaultZoneSize = 0.25f;
constexpr float kTooCloseToSpawn = 1;

const Registered<PerfectLandingZone, CristalCollectable> registered;

}  // namespace

void PerfectLandingZone::OnCreate() {
    BoxCollider& box = Object().Get<BoxCollider>();
    box.SetTrigger(true);
    // A box whose size is practically zero, with a length under 0.00001, gets sides of 0.25; any
    // other size is kept.
    if (glm::dot(box.Size(), box.Size()) < 1e-10f) box.SetSize(Vec3(kDefaultZoneSize));
}

void CristalCollectable::Describe(Fields<CristalCollectable>& fields) {
    fields.Add("cristalVisual", &CristalCollectable::cristalVisual);
}

void CristalCollectable::Construct(PerfectLandingCoordinator& coordinator, RunContext& run) {
    _coordinator = &coordinator;
    _run = &run;
}

void CristalCollectable::OnFirstFrame() {
    const float distance = glm::distance(BottleControl::Instance->Position(), Object().Position());
    // A crystal exactly 1 unit away still counts as too close.
    const bool isFreeGift = GameManager::Instance->IsMainMenu() && distance <= kTooCloseToSpawn;
    if (isFreeGift || !_coordinator->IsModeAllowed()) UseUp();
}

void CristalCollectable::OnBottleEnter() {
    if (Used || !_run->Playing) return;
    // The coordinator receives the crystal while Used is still false.
    _coordinator->HandleZoneTriggered(*this);
    UseUp();
}

void CristalCollectable::UseUp() {
    cristalVisual->SetActive(false);
    Used = true;
}

}  // namespace game
