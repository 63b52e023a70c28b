#pragma once

#include <string>
#include <vector>

#include "game/data/bottle_type.h"

namespace game {

// One account's progress toward one achievement.
struct AchievementEntry {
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
    AccountAchievementsProgress() = default;
    explicit AccountAchievementsProgress(std::string userId) : UserId(std::move(userId)) {}

    bool IsEmpty() const { return Achievements.empty(); }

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
    AccountAchievementsProgress GuestProgress{"guest"};
    std::vector<AccountAchievementsProgress> AccountsProgress;

    static void Members(auto& record, auto&& member) {
        member("GuestProgress", record.GuestProgress);
        member("AccountsProgress", record.AccountsProgress);
    }
    bool operator==(const AchievementsProgressData&) const = default;
};

}  // namespace game
