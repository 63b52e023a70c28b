#pragma once

#include <string>
#include <vector>

#include "game/data/bottle_type.h"

namespace game {

// One account's progress toward one achievement.
struct AchievementEntry {
    // The progress stays between 0 and the target, at which the entry unlocks.
    void AddProgress(int progress, int maxProgress);
    void ClearUnsyncedChanges() { HasUnsyncedChanges = false; }

    std::string Id;
    bool IsUnlocked = false;
    bool HasUnsyncedChanges = false;  // the game services have not confirmed this state yet
    int Progress = 0;

    static void Members(auto& record, auto&& member) {
        member("Id", record.Id);
        member("IsUnlocked", record.IsUnlocked);
        member("HasUnsyncedChanges", record.HasUnsyncedChanges);
        member("Progress", record.Progress);
    }
    bool operator==(const AchievementEntry&) const = default;
};

// The achievement progress of one game-services account, or of the guest.
struct AccountAchievementsProgress {
    static constexpr const char* GuestUserId = "guest";

    AccountAchievementsProgress() = default;
    explicit AccountAchievementsProgress(std::string userId) : UserId(std::move(userId)) {}

    static AccountAchievementsProgress CreateGuest() { return AccountAchievementsProgress(GuestUserId); }

    bool IsEmpty() const { return Achievements.empty(); }
    // Adds the entry when it is missing, so the reference holds only until the next call.
    AchievementEntry& GetAchievementEntry(const std::string& id);
    // True the first time.
    bool TryRegisterUsedSkin(EBottleType bottleType);

    std::string UserId;
    std::vector<AchievementEntry> Achievements;
    std::vector<EBottleType> UsedSkinsForAchievements;
    bool SpendCoinsMigrationApplied = false;

    static void Members(auto& record, auto&& member) {
        member("UserId", record.UserId);
        member("Achievements", record.Achievements);
        member("UsedSkinsForAchievements", record.UsedSkinsForAchievements);
        member("SpendCoinsMigrationApplied", record.SpendCoinsMigrationApplied);
        member("IsEmpty", record.IsEmpty());
    }
    bool operator==(const AccountAchievementsProgress&) const = default;
};

// The achievement progress of everyone who has played with this saved game.
struct AchievementsProgressData {
    // Repairs what an older or damaged saved game lacks.
    void EnsureData();
    // The guest's for a blank id. Adds the account when it is missing, so the reference holds only until the next call.
    AccountAchievementsProgress& GetAccountProgress(const std::string& userId);

    AccountAchievementsProgress GuestProgress = AccountAchievementsProgress::CreateGuest();
    std::vector<AccountAchievementsProgress> AccountsProgress;

    static void Members(auto& record, auto&& member) {
        member("GuestProgress", record.GuestProgress);
        member("AccountsProgress", record.AccountsProgress);
    }
    bool operator==(const AchievementsProgressData&) const = default;
};

}  // namespace game
