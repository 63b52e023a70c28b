/*
 * Ties particle effects to the bottle's flight and to the life of a skin object. One component
 * compares its particles with the bottle's state each frame; the other owns a separate bubble
 * object, created on enable, moved along each frame and destroyed on disable.
 */
#include "game/props/effects/premium_effects.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/registry.h"
#include "game/play/bottle/bottle_control.h"

namespace game {

static const Registered<PremiumBottle, PremiumBubbles> registered;

void PremiumBottle::Describe(Fields<PremiumBottle>& fields) {
    fields.Add("particles", &PremiumBottle::particles)
        .Bindable("PlayParticles", &PremiumBottle::PlayParticles)
        .Bindable("StopParticles", &PremiumBottle::StopParticles);
}

void PremiumBottle::OnFrame() {
    // With no bottle in the scene this is false, so the particles stop.
    const bool inAir = BottleControl::Instance && BottleControl::Instance->IsInAir();
    // Both checks act only on a mismatch, so Play is not called again in each frame of a flight.
    if (inAir && !particles->IsPlaying()) PlayParticles();
    if (!inAir && particles->IsPlaying()) StopParticles();
}

void PremiumBottle::PlayParticles() {
    particles->Play();
}

void PremiumBottle::StopParticles() {
    particles->Stop();
}

void PremiumBubbles::Describe(Fields<PremiumBubbles>& fields) {
    fields.Add("premiumBubblesTemplate", &PremiumBubbles::premiumBubblesTemplate)
        .Bindable("ShowBubbles", &PremiumBubbles::ShowBubbles)
        .Bindable("HideBubbles", &PremiumBubbles::HideBubbles);
}

void PremiumBubbles::ShowBubbles() {
    if (_instance) return;
    _instance = Instantiate(premiumBubblesTemplate);
    Follow();
    // Or the way here from the origin would count as travel and be strewn with bubbles.
    for (const auto& system : _instance->FindAllInChildren<ParticleSystem>()) system->Restart();
}

void PremiumBubbles::HideBubbles() {
    if (_instance) _instance->Destroy();
    // Cleared so that Follow does nothing and the next ShowBubbles creates a new object.
    _instance = nullptr;
}

void PremiumBubbles::Follow() {
    if (!_instance) return;
    _instance->SetPosition(Object().Position());
    _instance->SetRotation(Object().Rotation());
}

}  // namespace game
