#pragma once

#include "engine/core/ref.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"

namespace game {

class IGameDataService;

// The front through which a level's start and end reach analytics and the social service.
class IAppAnalytics {
public:
    virtual ~IAppAnalytics() = default;

    static inline Ref<IAppAnalytics> Instance;  // empty when the game runs without analytics

    virtual void Init(IGameDataService& gameDataService) = 0;

    virtual void LevelStart() = 0;
    virtual void LevelFinish() = 0;
    virtual void LevelFailed() = 0;

    virtual void CompleteScreenNextClick() = 0;
    virtual void CompleteScreenNoThanksClick() = 0;
    virtual void CompleteScreenRewardClick(int reward) = 0;
    virtual void CompleteScreenRewardClick(RewardMultiplierType type) = 0;
};

}  // namespace game
