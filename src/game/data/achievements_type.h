#pragma once

#include <limits>

namespace game {

// The kinds of step that advance achievements.
enum class AchievementsType {
    CompleteRuns,
    BeatPersonalRecord,
    ClaimLeaderboardThirdPlace,
    ClaimLeaderboardSecondPlace,
    ClaimLeaderboardFirstPlace,
    CollectDiamonds,
    SpendCoins,
    UnlockTowerJumpMode,
    CompleteTowerJumpLevel,
    UnlockChallenges,
    CompleteAnyChallenge,
    CompleteNormalChallenges,
    CompleteHardChallenges,
    UnlockSkin,
    CollectSkins,
    CompleteDailyTasks,
    CompleteWeeklyTasks,
    ToughEnough,
    HardMastery,
    GettingThrough,
    NormalMastery,
};

// As the count of a step: complete every achievement of the kind.
inline constexpr int kCompleteAllSteps = std::numeric_limits<int>::max();

// Gems that make one CollectDiamonds or SpendCoins step.
inline constexpr int CurrencyAchievementStepDivider = 5;

}  // namespace game
