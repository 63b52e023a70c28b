#pragma once

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace game {

class IGameDataService;

// Pays a reward and flies a handful of gems or points from where it was won to where it is counted.
class DailyWeeklyRewardVFX : public Component {
public:
    static void Describe(Fields<DailyWeeklyRewardVFX>& fields);
    void Construct(IGameDataService& gameData) { _gameDataService = &gameData; }

    // The gems of `chestReward` are credited at once, also by an inactive effect. Pass 0 when only points fly.
    void Show(const SceneObject& targetFrom, Ref<SceneObject> targetTo, bool gems, int chestReward);
    bool IsActive() const { return _flight.IsRunning(); }

private:
    void OnDisable() override { gemsGiven = false; }
    Task ShowRoutine(Ref<ParticleSystem> particles, int chestReward);

    Ref<ParticleSystem> gemsParticles;
    Ref<ParticleSystem> pointsParticles;
    float particleSpeed = 4;  // the share of the remaining way covered in a second

    IGameDataService* _gameDataService = nullptr;
    Ref<SceneObject> _targetTo;
    Routine _flight;
    bool gemsGiven = false;  // the counters have been told of the arrival
};

// Sparkles on a button that gives gems.
class GemsRewardButton : public Component {
public:
    static void Describe(Fields<GemsRewardButton>& fields);
    void PlaySparks();

private:
    Ref<ParticleSystem> gemsSparks;
};

}  // namespace game
