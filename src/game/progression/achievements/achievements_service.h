#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/achievements_type.h"
#include "game/data/bottle_type.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"

namespace game {

class IAchievementProgressService;
class IGameDataService;
class IPlatformAchievementsService;
class IPlatformAuthService;
class IStaticDataService;
struct AccountAchievementsProgress;
struct AchievementEntry;
struct AchievementsValue;

// Turns reported steps into an account's progress and sends it to the game services. Signed out, the progress goes to
// the last account and is sent at a later start; a player who has never signed in collects nothing.
class AchievementsService : public Owner {
public:
    // The FirstAchievementLogin from which the settings offer the achievements.
    static constexpr int VisibleAchievementsLoginValue = 2;

    AchievementsService(IStaticDataService& staticDataService, IGameDataService& gameDataService,
                        IPlatformAuthService& platformAuthService,
                        IPlatformAchievementsService& platformAchievementsService);

    // From here on steps count, for as long as the service lives. A second call does nothing.
    void Init();

    void ShowAhievements();
    // Once per account: credits the gems that its skins cost before spending was counted.
    void ApplySpendCoinsMigrationFromUnlockedSkins();

    void TriggerAchievementTypeForDebug(AchievementsType achievementsType, int count);
    void CompleteAchievementByNameForDebug(const std::string& achievementName);
    int GetTrackedAccountsCountForDebug() const;

private:
    using Definitions = std::vector<const AchievementsValue*>;

    void BuildAchievementsLookup();
    void AchievementStep(AchievementsType achievementsType, int count);
    void CompleteAchievementByName(const std::string& achievementName);
    void OnCurrentBottleChanged(EBottleType bottleType);
    void OnGameModeUnlocked(GameMode gameMode);

    void Complete(const AchievementsValue& achievementValue);
    void IncrementAchievementProgress(const AchievementsValue& achievementValue, int steps);
    void SyncAchievements();
    void SyncAchievementProgress(const AchievementsValue& achievementValue, const AchievementEntry& achievementEntry);

    bool IsSignedInWithId() const;
    AccountAchievementsProgress* ActiveAccount() const;  // null while nothing can be tracked
    IAchievementProgressService& Progress() const;

    IStaticDataService& _staticDataService;
    IGameDataService& _gameDataService;
    IPlatformAuthService& _platformAuthService;
    IPlatformAchievementsService& _platformAchievementsService;

    std::map<AchievementsType, Definitions> _achievementsByType;
    std::map<std::string, const AchievementsValue*> _achievementsById;
    std::map<std::string, Definitions> _achievementsByName;  // in lower case
    bool _isInitialized = false;
};

}  // namespace game
