/*
 * Turns contacts and trigger events into animation triggers or sounds whose names come from the
 * scene. The base classes hold the shared answer, and their small subclasses choose which event
 * calls it. The ground sounds also remember that they have played, while the bottle's sounds
 * repeat at each event.
 */
#include "game/props/scenery/reactions.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/scene/registry.h"

namespace game {

// ReactingAnimator and GroundSound are not listed, since objects carry one of their subclasses.
static const Registered<ColliderAnimator, TriggerAnimator, ColliderSound, TriggerSound, GroundCollisionSound,
                        GroundTriggerSound>
    registered;

void ReactingAnimator::Describe(Fields<ReactingAnimator>& fields) {
    fields.Add("animator", &ReactingAnimator::animator)
        .Add("animTrigOnCollide", &ReactingAnimator::animTrigOnCollide)
        .Add("animTrigOnLeave", &ReactingAnimator::animTrigOnLeave)
        .Add("animTrigOnDisable", &ReactingAnimator::animTrigOnDisable);
}

void ReactingAnimator::Arrive() {
    animator->SetTrigger(animTrigOnCollide);
}

void ReactingAnimator::Leave() {
    animator->SetTrigger(animTrigOnLeave);
}

void ReactingAnimator::OnDisable() {
    animator->SetTrigger(animTrigOnDisable);
}

void ColliderSound::Describe(Fields<ColliderSound>& fields) {
    fields.Add("soundOnCollide", &ColliderSound::soundOnCollide);
}

void ColliderSound::OnBottleTouch() {
    Audio::Play(soundOnCollide);
}

void TriggerSound::Describe(Fields<TriggerSound>& fields) {
    fields.Add("soundOnTrigger", &TriggerSound::soundOnTrigger);
}

void TriggerSound::OnBottleEnter() {
    Audio::Play(soundOnTrigger);
}

void GroundSound::Describe(Fields<GroundSound>& fields) {
    fields.Add("soundName", &GroundSound::soundName);
}

void GroundSound::Meet(const SceneObject& other) {
    // The ground test comes first, so that hitting something else does not use up the one sound.
    // Disabling the component clears the flag, and the next landing sounds again.
    if (IsGround(other) && !std::exchange(_collided, true)) Audio::PlayAt(soundName, Object());
}

void GroundTriggerSound::OnTriggerEnter(Collider& other) {
    Meet(other.Object());
}

}  // namespace game
