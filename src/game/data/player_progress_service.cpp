/*
 * Changes the stored gem balance and tells listeners, achievements and tasks about it. AddGems and
 * DeductGems save the new balance first, so whatever is notified afterwards already reads it
 * through Gems(). AddGems leaves its events to AddGemsVisually, which can also be called alone to
 * raise them without touching the balance.
 */
#include "game/data/player_progress_service.h"

#include <algorithm>

#include "game/data/i_achievement_progress_service.h"
#include "game/data/i_task_progress_service.h"
#include "game/data/saturate.h"

namespace game {

PlayerProgressService::PlayerProgressService(IGameDataProvider& dataProvider, SaveAction saveAll,
                                             ITaskProgressService& tasks, IAchievementProgressService& achievements)
    : SubService(dataProvider, std::move(saveAll)), _tasks(tasks), _achievements(achievements) {}

void PlayerProgressService::AddGems(int amount) {
    if (amount <= 0) return;
    Save(Data().Gems, SaturatingAdd(Gems(), amount));
    // Integer division drops the remainder, which is not carried over to the next call: were the
    // divider 10, adding 25 would track 2 steps.
    if (amount >= CurrencyAchievementStepDivider)
        _achievements.TrackStep(AchievementsType::CollectDiamonds, amount / CurrencyAchievementStepDivider);
    AddGemsVisually(amount);
    _tasks.UpdateGetCrystalTaskProgression(amount);
}

bool PlayerProgressService::DeductGems(int amount) {
    if (Gems() < amount) return false;
    Save(Data().Gems, Gems() - amount);
    if (amount >= CurrencyAchievementStepDivider)
        _achievements.TrackStep(AchievementsType::SpendCoins, amount / CurrencyAchievementStepDivider);
    OnDeductGems.Raise(amount);
    OnChangeGems.Raise(Gems());
    return true;
}

void PlayerProgressService::AddGemsVisually(int amount) {
    if (amount <= 0) return;
    OnAddGems.Raise(amount);
    OnChangeGems.Raise(Gems());
}

int PlayerProgressService::TotalProgress() const {
    int total = 0;
    // Negative counts add nothing, so 5, -3 and 2 total 7.
    for (const auto& [world, levels] : Data().CurrentProgress) total = SaturatingAdd(total, std::max(0, levels));
    return total;
}

}  // namespace game
