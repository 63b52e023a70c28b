/*
 * Shows the rating request when the play timer, the saved count and the date of the last request
 * all permit it.
 */
#include "game/play/flow/store_review_prompt.h"

#include "engine/core/time.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_settings_service.h"
#include "game/play/play_ui.h"

namespace game {
namespace {

constexpr double kPlaySeconds = 300;
constexpr int kMaxRequests = 3;

}  // namespace

void StoreReviewPrompt::EnableTimer() {
    if (!_timerStart) _timerStart = Time::Now();
}

void StoreReviewPrompt::RequestIfDue() {
    if (!IsDue()) return;
    IGameSettingsService& settings = _gameDataService.GameSettingsService();
    // Counts requests shown, not ratings given, so one that the player dismisses still uses up one
    // of the three.
    settings.SetRateUsShown(settings.RateUsShown() + 1);
    _ui.ShowRateUs();
    settings.SetLastTimeRateUsRequested(DateTime::Now());
}

bool StoreReviewPrompt::IsDue() const {
    const IGameSettingsService& settings = _gameDataService.GameSettingsService();
    // Without EnableTimer there is no start time, and the request is never due.
    const bool playedEnough = _timerStart && Time::Now() - *_timerStart > kPlaySeconds;
    return playedEnough && !settings.RatedAlready() && settings.RateUsShown() < kMaxRequests &&
           DateTime::Now() - settings.LastTimeRateUsRequested() > std::chrono::days(1);
}

}  // namespace game
