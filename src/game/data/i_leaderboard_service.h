#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/date_time.h"
#include "game/data/prelude.h"

namespace game {

// The stored side of the weekly endless leaderboard. It knows no rule of the competition.
class ILeaderboardService {
public:
    static constexpr std::string_view DefaultPlayerNickname = "Player";     // counts as no nickname
    static constexpr std::string_view LegacyNicknamePrefsKey = "nickname";  // where older versions kept it

    virtual ~ILeaderboardService() = default;

    virtual std::string PlayerNickname() const = 0;
    virtual bool IsPlayerNicknameSet() const = 0;
    virtual void SetPlayerNickname(const std::string& nickname) = 0;  // saves

    virtual DateTime TargetWeeklyLeaderboardTime() const = 0;        // the next reset, in UTC
    virtual void SetTargetWeeklyLeaderboardTime(DateTime time) = 0;  // saves

    // A weekly reward waits to be looked at. It is forgotten when the game ends.
    virtual bool IsRewardReady() const = 0;
    virtual void SetIsRewardReady(bool ready) = 0;

    // Stores an opponent's metres, when they are above 0, and saves.
    virtual void SetNewPlayerDistance(const std::string& nickname, float distance) = 0;
    virtual std::optional<std::string> GetLeaderboardNicknameByDistance(float distance) const = 0;

    // How much an opponent has grown today through one of the growth groups 1 to 5. Asking starts a new day when local
    // midnight has passed, so ask before adding. A row without a nickname is nobody's: it reads 0 and changes nothing.
    virtual float PlayerResultToday(int group, const std::string& nickname) = 0;
    virtual void UpdatePlayerResultToday(int group, const std::string& nickname, float amount) = 0;  // saves

    virtual void SaveProgress() = 0;
};

}  // namespace game
