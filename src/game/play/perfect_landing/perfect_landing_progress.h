#pragma once

#include <algorithm>

#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"

namespace game {

// Counts the perfect landings in a row.
class PerfectLandingStreakTracker {
public:
    int CurrentStreak() const { return _currentStreak; }
    int Extend() { return ++_currentStreak; }
    void Reset() { _currentStreak = 0; }

private:
    int _currentStreak = 0;
};

// How many of the two tutorial words the player has seen. It is part of the saved game.
class PerfectLandingTutorialState {
public:
    static constexpr int kStages = 2;

    explicit PerfectLandingTutorialState(IGameDataService& gameData) : _progress(gameData.PlayerProgressService()) {}

    int Stage() const { return std::clamp(_progress.PerfectLandingTutorProgress(), 0, kStages); }
    void Advance() { _progress.SetPerfectLandingTutorProgress(Stage() + 1); }

private:
    IPlayerProgressService& _progress;
};

}  // namespace game
