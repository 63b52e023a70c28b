/*
 * Runs a milestone platform in endless mode: its look, its reward and the reward's flight to the
 * bottle. Init picks a variant and shows gems; for the one configured milestone a coroutine may
 * later change them to a life. A landing is registered with the milestone service, and
 * OnRewardTriggered starts the flight. Construct must come before Init, which reads the settings.
 */
#include "game/play/milestones/endless_milestone.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/run_context.h"
#include "game/play/milestones/endless_milestone_settings.h"
#include "game/play/milestones/milestone_service.h"

namespace game {
namespace {

// Keeps the flight's duration above zero, since elapsed time is divided by it.
constexpr float kShortestFlight = 0.01f;  // seconds

const Registered<EndlessMilestone, MilestoneLandingTrigger> registered;

}  // namespace

void EndlessMilestone::Describe(Fields<EndlessMilestone>& fields) {
    fields.Add("landingTrigger", &EndlessMilestone::_landingTrigger)
        .Add("vfxSpawnPoint", &EndlessMilestone::_vfxSpawnPoint)
        .Add("vfxTemplate", &EndlessMilestone::_vfxTemplate)
        .Add("rewardObject", &EndlessMilestone::_rewardObject)
        .Add("gemModel", &EndlessMilestone::_gemModel)
        .Add("lifeModel", &EndlessMilestone::_lifeModel)
        .Add("platformVariants", &EndlessMilestone::platformVariants);
}

void EndlessMilestone::Construct(BottleControl& bottle, IMilestoneService& milestones,
                                 EndlessMilestoneSettings& settings, RunContext& run) {
    _bottleControl = bottle;
    _milestoneService = &milestones;
    _milestoneSettings = &settings;
    _run = &run;
}

void EndlessMilestone::Init(int milestoneNumber) {
    _milestoneNumber = milestoneNumber;
    ChoosePlatform();
    // Gems come first, so that the switch to a life in DecideReward is not overwritten.
    SetRewardType(EMilestoneRewardType::Gems);
    if (IsConfigurableReward()) Start(DecideReward());
    _landingTrigger->OnTriggered.Subscribe(this, &EndlessMilestone::OnLandingTriggered);
}

void EndlessMilestone::ChoosePlatform() {
    // With no variants _currentPlatform stays unset, and distances are taken from this object
    // itself.
    if (platformVariants.empty()) return;
    _currentPlatform = Random::Game().Pick(platformVariants);
    for (const Ref<SceneObject>& variant : platformVariants)
        if (variant) variant->SetActive(variant == _currentPlatform);
}

bool EndlessMilestone::IsConfigurableReward() const {
    return _milestoneNumber == _milestoneSettings->ExtraLivesSettings.MilestoneNumber;
}

float EndlessMilestone::GetDistanceToBottle() const {
    const SceneObject& platform = _currentPlatform ? *_currentPlatform : Object();
    // Signed, along x: it turns negative once the bottle is past, so the wait in DecideReward ends
    // then too.
    return platform.Position().x - _bottleControl->Position().x;
}

void EndlessMilestone::SetRewardType(EMilestoneRewardType type) {
    _rewardType = type;
    _gemModel->SetActive(type == EMilestoneRewardType::Gems);
    _lifeModel->SetActive(type == EMilestoneRewardType::Lives);
}

// As late as can be without the player seeing the reward change.
Task EndlessMilestone::DecideReward() {
    const MilestoneExtraLivesSettings rule = _milestoneSettings->ExtraLivesSettings;
    co_await EndOfFrame();
    while (GetDistanceToBottle() > rule.CheckDistance) co_await NextFrame();
    _livesAtCheck = _run->EndlessLives();
    // Lives are read only at this point, so those won or lost on the way here count. With a
    // condition of 1, a player with 1 life is offered another and one with 2 keeps the gems.
    if (_livesAtCheck <= rule.LivesCondition) SetRewardType(EMilestoneRewardType::Lives);
}

void EndlessMilestone::OnLandingTriggered() {
    if (_isConsumed || _milestoneService->IsMilestoneLanded()) return;
    _milestoneService->RegisterMilestoneLanding(*this);
    // The first landing accepted here plays the effect; later ones do so only while the milestone
    // is pending.
    const bool celebrates = !std::exchange(_hasSpawnedMilestoneVfx, true) || _milestoneService->IsMilestonePending();
    if (celebrates && _vfxTemplate)
        Instantiate(_vfxTemplate, &Object()).SetPosition((_vfxSpawnPoint ? *_vfxSpawnPoint : Object()).Position());
}

void EndlessMilestone::OnRewardTriggered() {
    // The flag is set in the same step as it is tested, so repeated triggers start one flight.
    if (!std::exchange(_isRewardCollected, true)) Start(FlyRewardToBottle());
}

// On real time: the popup has paused the game.
Task EndlessMilestone::FlyRewardToBottle() {
    const MilestoneRewardAnimationSettings flight = _milestoneSettings->RewardAnimationSettings;
    const auto distanceLeft = [this] { return glm::distance(_rewardObject->Position(), _bottleControl->Position()); };
    // Time grows with distance up to a cap: if MaxDistance is 10 and MaxDuration 1, a reward 5
    // away flies for 0.5 s and one 25 away for 1 s.
    const float duration = std::max(flight.MaxDuration * Clamp01(distanceLeft() / flight.MaxDistance), kShortestFlight);
    const Vec3 start = _rewardObject->Position();
    for (float elapsed = 0; elapsed < duration && distanceLeft() > flight.DistanceThreshold;) {
        co_await NextFrame();
        elapsed += Time::RealDelta();
        // The start is fixed but the target is read anew each frame, so the reward still reaches a
        // bottle that moves.
        _rewardObject->SetPosition(Lerp(start, _bottleControl->Position(), Clamp01(elapsed / duration)));
    }
    _rewardObject->SetActive(false);
    _bottleControl->Effects().PerfectLandingCristalCollected();
}

}  // namespace game
