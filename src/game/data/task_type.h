#pragma once

#include <string>
#include <string_view>

namespace game {

// The kinds of task. A weekly kind is its daily kind's name followed by "Weekly". Saved games hold the names and remote
// task lists may hold the numbers, so neither ever changes: new kinds go to the end.
enum class ETaskType {
    Undefined,
    activateObject,
    changeSkin,
    completeLevels,
    completeHouse,
    completeYard,
    doubleJump,
    watchRewarded,
    startYard,
    startHouse,
    jump,
    login,
    openDailyChests,
    completeDailyTasks,
    activateObjectWeekly,
    completeLevelsWeekly,
    completeHouseWeekly,
    completeYardWeekly,
    doubleJumpWeekly,
    changeSkinWeekly,
    jumpWeekly,
    startHouseWeekly,
    startYardWeekly,
    watchRewardedWeekly,
    completeDailyTasksWeekly,
    openDailyChestsWeekly,
    startNewYork,
    completeNewYork,
    getCrystals,
    winCoreLevelFirstTry,
    performCoreLevelJumpsSeconds,
    startNewYorkWeekly,
    completeNewYorkWeekly,
    getCrystalsWeekly,
    winCoreLevelFirstTryWeekly,
    performCoreLevelJumpsSecondsWeekly,
    completeChallenge,
    completeTimeChallenge,
    completeJumpChallenge,
    refillChallengeLives,
    completeChallengeWeekly,
    completeTimeChallengeWeekly,
    completeJumpChallengeWeekly,
    refillChallengeLivesWeekly,
    completeTowerJumpLevels,
    completeTowerJumpLevelsMaxStars,
    collectTowerJumpStars,
    completeTowerJumpLevelsWeekly,
    completeTowerJumpLevelsMaxStarsWeekly,
    collectTowerJumpStarsWeekly,
    jumpDistanceInEndless,
    jumpDistanceInEndlessMaxLives,
    jumpDistanceInEndlessWeekly,
    jumpDistanceInEndlessMaxLivesWeekly,

    // Found only in games saved by older versions.
    activateObj,
    activateObjWeekly,
    completeInside,
    completeOutside,
    startOutside,
    startInside,
    completeInsideWeekly,
    completeOutsideWeekly,
    startOutsideWeekly,
    startInsideWeekly,
};

// The name under which a kind's progress is stored.
std::string TaskId(ETaskType type);
bool IsWeeklyTaskId(std::string_view id);
// The id with and without "Weekly", whichever form is given.
std::string WeeklyTaskId(std::string_view id);
std::string DailyTaskId(std::string_view id);

}  // namespace game
