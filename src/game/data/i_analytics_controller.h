#pragma once

#include <optional>
#include <string>

#include "engine/core/ref.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"

namespace game {

struct BottleStateData;

// Analytics and remote configuration, as start-up, the run and the screens use them.
class IAnalyticsController {
public:
    virtual ~IAnalyticsController() = default;

    static inline Ref<IAnalyticsController> Instance;  // empty when the game runs without analytics

    // A remote number, or the default when there is no controller or no such number.
    static float TryGetFloat(const std::string& key, float defaultValue) {
        return Instance ? Instance->RemoteFloat(key).value_or(defaultValue) : defaultValue;
    }

    virtual void Init() = 0;
    virtual void SetConsent(bool consent) = 0;
    // The fetch has ended, with or without values.
    virtual bool RemoteConfigFetched() const = 0;
    virtual std::optional<float> RemoteFloat(const std::string& key) const = 0;

    virtual void OnEndlessBlockReachedEvent(const std::string& blockId, const std::string& previousBlockId,
                                            float blockStartDistance, int reachedBlockCount) = 0;
    virtual void OnEndlessLifeLostEvent(const std::string& blockId, const std::string& previousBlockId,
                                        float blockStartDistance, float lifeLostDistance, int lifeLossNumber,
                                        int firstLossCount) = 0;
    virtual void OnEndlessMilestoneRewardEvent(EMilestoneRewardType rewardType, int livesAtCheck) = 0;
    // Reports each skin once.
    virtual void SkinUnlockEvent(const BottleStateData& stateData, const std::string& skinRarity,
                                 const std::string& unlockType) = 0;
    // `finished` is false for a skipped level.
    virtual void LevelTry(bool finished) = 0;
};

}  // namespace game
