/*
 * Turns the endless leaderboard over once a week and pays the player for the week that ended. No
 * timer drives it: asking for the weekly date compares the stored target with the UTC clock, and a
 * target that has passed starts EndWeek before the answer is given. EndWeek stores the player's
 * place while the old opponents are still there, sets the next target, resets the simulation and
 * then pays. The place travels between these steps through the endless-mode data, not as an
 * argument.
 */
#include "game/ui/leaderboard/weekly_cycle.h"

#include <algorithm>

#include "engine/core/log.h"
#include "game/data/bottles_settings.h"
#include "game/data/i_achievement_progress_service.h"
#include "game/data/i_bottle_progress_service.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_modes_service.h"
#include "game/data/i_leaderboard_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/progression/notifications/notification_service.h"
#include "game/ui/framework/prize_skin.h"
#include "game/ui/leaderboard/leaderboard_simulation.h"

namespace game {

namespace {

constexpr std::chrono::days kWeek{7};
constexpr EBottleType kFirstPlaceBottle = EBottleType::UniqueSkin2;

}  // namespace

DateTime NextWeeklyReset(DateTime localNow) {
    // Weekday subtraction wraps to 0 to 6 days, so Saturday gives 6 and Friday 0. On a Friday at
    // 13:00 the sum is an hour in the past and the next line moves it a week on; at exactly 12:00
    // it stays.
    const DateTime noon = localNow.Date() + (std::chrono::Friday - localNow.DayOfWeek()) + std::chrono::hours(12);
    return (noon < localNow ? noon + kWeek : noon).ToUtc();
}

int GetGemRewardByPosition(int place) {
    constexpr std::array kGems{500, 500, 400, 300, 300, 300, 300, 200, 200, 200};
    constexpr int kGemsForTakingPart = 50;
    // The range test guards the index: place 3 reads kGems[2], which is 400, while 0 and 11 both
    // get 50.
    return place >= 1 && place <= std::ssize(kGems) ? kGems[place - 1] : kGemsForTakingPart;
}

WeeklyCycle::WeeklyCycle(IGameDataService& gameData, NotificationService& notifications, const BottlesSettings& bottles,
                         LeaderboardSimulation& simulation)
    : _gameDataService(gameData),
      _notificationService(notifications),
      bottlesSettings(bottles),
      _simulation(simulation) {}

void WeeklyCycle::Init() {
    _gameDataService.GameModesService().OnGameModeUnlocked.Subscribe(this, [this](GameMode mode) {
        if (mode == GameMode::Endless) TryScheduleLeaderboardResetNotification();
    });
    FixTargetWeeklyLeaderboardTime();
    TryScheduleLeaderboardResetNotification();
}

void WeeklyCycle::SetTargetWeeklyLeaderboardTime() {
    _gameDataService.LeaderboardService().SetTargetWeeklyLeaderboardTime(NextWeeklyReset(DateTime::Now()));
}

// For a device whose clock has been put back.
void WeeklyCycle::FixTargetWeeklyLeaderboardTime() {
    const DateTime target = _gameDataService.LeaderboardService().TargetWeeklyLeaderboardTime();
    // NextWeeklyReset looks at most a week of local time ahead, so a target nine days off was set
    // under a later clock. It is replaced without paying.
    if (target - DateTime::UtcNow() > kWeek) SetTargetWeeklyLeaderboardTime();
}

void WeeklyCycle::TryScheduleLeaderboardResetNotification() {
    if (!_gameDataService.GameModesService().IsModeUnlocked(GameMode::Endless)) return;
    // GetWeeklyDate may end the week and pay here; the date it returns is then the new one.
    _notificationService.PrepareLeaderboardResetNotification(GetWeeklyDate().ToLocal(), "leaderboard_reset");
}

void WeeklyCycle::RemindOfStanding() {
    const IEndlessMode& endless = _gameDataService.EndlessMode();
    if (endless.EndlessModeRecord() > 0 && endless.LastPlayerPosition() > 0)
        _notificationService.PrepareLeaderboard12hNotification("leaderboard_12h");
}

DateTime WeeklyCycle::GetWeeklyDate() {
    const ILeaderboardService& store = _gameDataService.LeaderboardService();
    // EndWeek moves the target into the future, so the read below returns the new one. However
    // many weeks went by, there is one payment.
    if (store.TargetWeeklyLeaderboardTime() < DateTime::UtcNow()) EndWeek();
    return store.TargetWeeklyLeaderboardTime();
}

TimeSpan WeeklyCycle::GetWeeklyCoolDownTime() {
    return GetWeeklyDate() - DateTime::UtcNow();
}

// All in one step, so that no save can hold the pay without the reset, or the reset without the pay.
void WeeklyCycle::EndWeek() {
    TmpPlayerDistance = _gameDataService.EndlessMode().EndlessModeRecord();
    const bool tookPart = TmpPlayerDistance > 0;
    // Has to precede ResetLeaderboard, as the place is counted against the opponents of the week
    // that ended.
    if (tookPart) RefreshPlayerPostition();
    // Set before the payment, so that a handler of OnRewardPaid that asks for the weekly date does
    // not end the week again.
    SetTargetWeeklyLeaderboardTime();
    _simulation.ResetLeaderboard();
    if (!tookPart) return;
    _gameDataService.LeaderboardService().SetIsRewardReady(true);
    PrepareEndlessReward();
}

int WeeklyCycle::GetRewardPositionBeforeReset() const {
    IEndlessMode& endless = _gameDataService.EndlessMode();
    const float record = endless.EndlessModeRecord();
    if (record <= 0) return 0;
    // Only a longer distance counts as ahead, so the player wins ties: a record of 120 against
    // 150, 120 and 90 gives place 2.
    const auto ahead =
        std::ranges::count_if(endless.EndlessOpponents(), [record](const auto& bot) { return bot.second > record; });
    return ahead < LeaderboardSimulation::kPlaces ? static_cast<int>(ahead) + 1 : 0;
}

void WeeklyCycle::RefreshPlayerPostition() {
    _gameDataService.EndlessMode().SetPlayerPositionWhenLeft(GetRewardPositionBeforeReset());
}

void WeeklyCycle::PrepareEndlessReward() {
    IEndlessMode& endless = _gameDataService.EndlessMode();
    const int place = endless.PlayerPositionWhenLeft();
    Log::Info("PrepareEndlessReward: Player position when left: {} Player distance: {}", place, TmpPlayerDistance);
    // Built before anything is paid: the last record is cleared below, and the bottle has to be
    // picked while it is not yet owned.
    const WeeklyReward reward{place, endless.EndlessModeLastRecord(), GetGemRewardByPosition(place),
                              place == 1 ? GetFirstPlaceBottleReward() : nullptr};

    _gameDataService.PlayerProgressService().AddGems(reward.gems);
    endless.SetEndlessModeLastRecord(0);
    TrackPodium(place);
    if (reward.bottle) {
        _gameDataService.BottleService().SetIsUnlockedBottle(reward.bottle->bottleType, true, "endless_unique_reward",
                                                             "endless_reward");
    }
    _simulation.ResetProgressImages();
    // Raised last, so that handlers find the gems and the bottle already credited. The reward is a
    // local, so a handler must copy what it needs later.
    OnRewardPaid.Raise(reward);
}

void WeeklyCycle::TrackPodium(int place) {
    using enum AchievementsType;
    constexpr std::array kPodium{ClaimLeaderboardFirstPlace, ClaimLeaderboardSecondPlace, ClaimLeaderboardThirdPlace};
    if (place >= 1 && place <= std::ssize(kPodium))
        _gameDataService.AchievementService().TrackStep(kPodium[place - 1], 1);
}

const BottleData* WeeklyCycle::GetFirstPlaceBottleReward() {
    if (!IsBottleOwned(kFirstPlaceBottle)) return bottlesSettings.GetBottleData(kFirstPlaceBottle);
    // A null result is not kept: the next call draws again.
    if (!cachedFirstPlaceRewardData || IsBottleOwned(cachedFirstPlaceRewardData->bottleType))
        cachedFirstPlaceRewardData = GetAvailableSkinReward();
    return cachedFirstPlaceRewardData;
}

bool WeeklyCycle::IsBottleOwned(EBottleType type) const {
    const IBottleProgressService& skins = _gameDataService.BottleService();
    // A bottle in use counts as owned even when it is not marked unlocked.
    return skins.IsBottleUnlocked(type) || skins.CurrentBottle() == type;
}

const BottleData* WeeklyCycle::GetAvailableSkinReward() const {
    return DrawPrizeSkin(bottlesSettings, [this](EBottleType type) { return IsBottleOwned(type); });
}

}  // namespace game
