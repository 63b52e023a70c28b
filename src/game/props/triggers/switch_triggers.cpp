/*
 * Switches a scene object off or a collider on when the bottle enters, and never switches either
 * back.
 */
#include "game/props/triggers/switch_triggers.h"

#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

static const Registered<HideOnProximityTrigger, PaintingInteractive> registered;

void HideOnProximityTrigger::Describe(Fields<HideOnProximityTrigger>& fields) {
    fields.Add("sceneObject", &HideOnProximityTrigger::sceneObject);
}

// Runs at the first frame as well as on entry; both lines only set a state, so repeating them does
// no harm.
void HideOnProximityTrigger::Hide() {
    sceneObject->SetActive(false);
    SetEnabled(false);
}

void PaintingInteractive::Describe(Fields<PaintingInteractive>& fields) {
    fields.Add("collider", &PaintingInteractive::collider);
}

void PaintingInteractive::ActivateCollider() {
    collider->SetEnabled(true);
}

}  // namespace game
