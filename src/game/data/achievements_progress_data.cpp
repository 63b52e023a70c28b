/*
 * Finds or creates the progress of an account and of its achievements, and keeps each entry's
 * progress, unlock and sync flags in step.
 */
#include "game/data/achievements_progress_data.h"

#include <algorithm>

#include "game/data/lists.h"
#include "game/data/saturate.h"
#include "game/data/text.h"

namespace game {

void AchievementEntry::AddProgress(int progress, int maxProgress) {
    // With 8 reached and a target of 10, adding 5 gives 13, cut to 10, which unlocks. The
    // saturating sum matters for kCompleteAllSteps, which would overflow a plain addition to any
    // positive progress.
    const int reached = std::max(0, std::min(SaturatingAdd(Progress, progress), maxProgress));
    const bool unlocked = reached >= maxProgress;
    // Compared before the new values are stored. Repeating a step at the target changes nothing
    // and so does not raise the flag again.
    if (reached != Progress || unlocked != IsUnlocked) HasUnsyncedChanges = true;
    Progress = reached;
    IsUnlocked = unlocked;
}

AchievementEntry& AccountAchievementsProgress::GetAchievementEntry(const std::string& id) {
    const auto entry = std::ranges::find(Achievements, id, &AchievementEntry::Id);
    return entry != Achievements.end() ? *entry : Achievements.emplace_back(AchievementEntry{.Id = id});
}

bool AccountAchievementsProgress::TryRegisterUsedSkin(EBottleType bottleType) {
    return AddOnce(UsedSkinsForAchievements, bottleType);
}

void AchievementsProgressData::EnsureData() {
    if (IsBlank(GuestProgress.UserId)) GuestProgress.UserId = AccountAchievementsProgress::GuestUserId;
}

AccountAchievementsProgress& AchievementsProgressData::GetAccountProgress(const std::string& userId) {
    EnsureData();
    // Only a blank id leads to the guest; any other id is looked up among the accounts.
    if (IsBlank(userId)) return GuestProgress;
    const auto account = std::ranges::find(AccountsProgress, userId, &AccountAchievementsProgress::UserId);
    return account != AccountsProgress.end() ? *account : AccountsProgress.emplace_back(userId);
}

}  // namespace game
