#pragma once

#include "game/data/prelude.h"

namespace game {

class IGameDataService;
class IPlayUI;

// Asks for a rating: after five minutes of play, at most once a day and three times in all.
class StoreReviewPrompt {
public:
    StoreReviewPrompt(IGameDataService& gameData, IPlayUI& ui) : _gameDataService(gameData), _ui(ui) {}

    void EnableTimer();  // the minutes count from the first call
    void RequestIfDue();

private:
    bool IsDue() const;

    IGameDataService& _gameDataService;
    IPlayUI& _ui;
    std::optional<double> _timerStart;  // game time
};

}  // namespace game
