/*
 * Holds the leaderboard state that the game asks for and changes. Everything but the reward flag
 * is read from and saved to the game's record, which is reached through a privately inherited
 * base, so callers see only the interface.
 */
#pragma once

#include "game/data/game_data_dto.h"
#include "game/data/i_leaderboard_service.h"
#include "game/data/sub_service.h"

namespace game {

// Keeps the nickname, the opponents and their daily growth in the saved record.
class LeaderboardService final : public ILeaderboardService, private SubService {
public:
    using SubService::SubService;

    // A nickname that was never stored reads as an empty text, which IsPlayerNicknameSet counts as
    // not set.
    std::string PlayerNickname() const override { return Data().LeaderboardNickname.value_or(""); }
    bool IsPlayerNicknameSet() const override;
    void SetPlayerNickname(const std::string& nickname) override { Save(Data().LeaderboardNickname, nickname); }

    DateTime TargetWeeklyLeaderboardTime() const override { return Data().TargetWeeklyLeaderboardTime; }
    void SetTargetWeeklyLeaderboardTime(DateTime time) override { Save(Data().TargetWeeklyLeaderboardTime, time); }
    bool IsRewardReady() const override { return _isRewardReady; }
    void SetIsRewardReady(bool ready) override { _isRewardReady = ready; }

    void SetNewPlayerDistance(const std::string& nickname, float distance) override;
    std::optional<std::string> GetLeaderboardNicknameByDistance(float distance) const override;
    float PlayerResultToday(int group, const std::string& nickname) override;
    void UpdatePlayerResultToday(int group, const std::string& nickname, float amount) override;

    void SaveProgress() override { RequestSave(); }

private:
    // The pointer leads into the record itself: writing through it changes saved data but requests
    // no save.
    std::map<std::string, float>* GrowthTable(int group) const;  // null for an unknown group
    void ClearGrowthOnNewDay();

    bool _isRewardReady = false;
};

}  // namespace game
