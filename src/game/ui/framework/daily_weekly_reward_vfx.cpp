/*
 * Credits a reward at once and lets the visible counters follow when the particles arrive. Show
 * places this object, adds the gems and starts ShowRoutine, which pulls the particles to the
 * target frame by frame and calls AddGemsVisually at the first arrival. The flag gemsGiven keeps
 * that to one call in a flight, and is reset when the flight ends or the component is disabled.
 */
#include "game/ui/framework/daily_weekly_reward_vfx.h"

#include "engine/animation/particle_system.h"
#include "engine/scene/registry.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/ui/framework/particle_pull.h"

namespace game {
namespace {

const Registered<DailyWeeklyRewardVFX, GemsRewardButton> registered;

constexpr int kParticleCount = 10;
constexpr float kArrivalDistance = 0.6f;  // world units

}  // namespace

void DailyWeeklyRewardVFX::Describe(Fields<DailyWeeklyRewardVFX>& fields) {
    fields.Add("gemsParticles", &DailyWeeklyRewardVFX::gemsParticles)
        .Add("pointsParticles", &DailyWeeklyRewardVFX::pointsParticles)
        .Add("particleSpeed", &DailyWeeklyRewardVFX::particleSpeed);
}

void DailyWeeklyRewardVFX::Show(const SceneObject& targetFrom, Ref<SceneObject> targetTo, bool gems, int chestReward) {
    _targetTo = targetTo;
    Object().SetPosition(targetFrom.Position());
    _gameDataService->PlayerProgressService().AddGems(chestReward);
    _flight = StartWhileActive(ShowRoutine(gems ? gemsParticles : pointsParticles, chestReward));
}

Task DailyWeeklyRewardVFX::ShowRoutine(Ref<ParticleSystem> particles, int chestReward) {
    particles->Emit(kParticleCount);
    while (particles->IsPlaying() && _targetTo) {
        const float nearest = PullParticles(*particles, _targetTo->Position(), particleSpeed);
        // With no live particle PullParticles returns infinity, so an empty system does not count
        // as an arrival.
        if (nearest < kArrivalDistance && !std::exchange(gemsGiven, true))
            _gameDataService->PlayerProgressService().AddGemsVisually(chestReward);
        co_await NextFrame();
    }
    gemsGiven = false;
}

void GemsRewardButton::Describe(Fields<GemsRewardButton>& fields) {
    fields.Add("gemsSparks", &GemsRewardButton::gemsSparks).Bindable("PlaySparks", &GemsRewardButton::PlaySparks);
}

void GemsRewardButton::PlaySparks() {
    gemsSparks->Play();
}

}  // namespace game
