#pragma once

#include "game/data/constants.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"

namespace game {

constexpr bool LimitsTime(ChallengeType type) {
    return type == ChallengeType::Time || type == ChallengeType::TimeAndJumps;
}

constexpr bool LimitsJumps(ChallengeType type) {
    return type == ChallengeType::Jumps || type == ChallengeType::TimeAndJumps;
}

// What is known of the current run. One per process, in the application scope: it survives a reload of the scene.
class RunContext {
public:
    static constexpr int kMaxEndlessLives = 4;

    GameMode CurrentGameMode() const { return _gameMode; }
    bool IsMode(GameMode mode) const { return _gameMode == mode; }
    void SetCurrentGameMode(GameMode mode);

    int EndlessLives() const { return _endlessLives; }
    void SetEndlessLives(int amount);  // kept within 0 and kMaxEndlessLives
    void AddEndlessLives(int amount);
    void RemoveEndlessLives(int amount) { AddEndlessLives(-amount); }
    void SetEndlessStartingLives() { SetEndlessLives(1); }

    // Failed normal levels since the last win.
    int GetFailCount() const { return _failCount; }
    void IncreaseFailCount() { ++_failCount; }
    void ResetFailCount() { _failCount = 0; }

    Event<GameMode> GameModeChanged;   // only when it differs
    Event<int> OnEndlessLivesChanged;  // on every set
    Event<> EndlessReviveAction;       // the bottle is back at its checkpoint: props put themselves back
    Event<> UpdateBestResults;         // a level of any mode has been prepared
    Event<> UpdateIsUnlockedAction;    // a normal level has been prepared

    bool Playing = true;         // false once a challenge has run out of time or jumps
    bool GameStarted = false;    // props keep quiet until then
    bool TouchedGround = false;  // the run ended with the bottle's death, not by a challenge limit
    bool TutorialLevel = false;  // the normal level is a tutorial, which cannot be skipped
    bool uiEnabled = true;       // false: the result screens skip their fades

    game::ChallengeType ChallengeType = game::ChallengeType::None;
    int ChallengeId = 0;
    int ChallengeIndex = 0;   // the number that the HUD shows
    float ChallengeTime = 0;  // seconds allowed
    int ChallengeJumps = 0;   // jumps allowed
    bool FailReasonTime = false;
    bool NewRecord = false;
    bool InfiniteChallengeHealth = false;

    int TowerJumpStars = 0;
    int TowerJumpLevelId = 0;
    int TowerJumpLevelIndex = 0;  // from 1
    bool TowerJumpTutorialEnabled = false;
    bool StartFromTowerJumpPopUp = false;  // the unlock window prepares the level, so the main menu must not

private:
    GameMode _gameMode = GlobalGameSettings::StartGameMode;
    int _endlessLives = 0;
    int _failCount = 0;
};

}  // namespace game
