/*
 * Answers the leaderboard's questions from the saved record and stores changes through Save or
 * RequestSave. Opponents' metres sit in one map; their growth today sits in five more, picked by
 * group number. Only reading a growth value starts a new day, so a read has to come before an add.
 */
#include "game/data/leaderboard_service.h"

#include <array>

#include "game/data/lists.h"

namespace game {
namespace {

// The position is the group number less one: group 3 uses entry 2, EndlessOpponentResults3.
// Another order would swap the stored tables between groups.
constexpr std::array kGrowthTables{
    &GameDataDto::EndlessOpponentResults1, &GameDataDto::EndlessOpponentResults2, &GameDataDto::EndlessOpponentResults3,
    &GameDataDto::EndlessOpponentResults4, &GameDataDto::EndlessOpponentResults5,
};

}  // namespace

bool LeaderboardService::IsPlayerNicknameSet() const {
    const std::string nickname = PlayerNickname();
    return !nickname.empty() && nickname != DefaultPlayerNickname;
}

void LeaderboardService::SetNewPlayerDistance(const std::string& nickname, float distance) {
    if (distance > 0) Save(Data().EndlessOpponents[nickname], distance);
}

std::optional<std::string> LeaderboardService::GetLeaderboardNicknameByDistance(float distance) const {
    // The player's own record is compared first, so a tie with an opponent gives the player's
    // nickname. The match is exact; a rounded distance finds nobody.
    if (distance == Data().EndlessModeRecord) return PlayerNickname();
    for (const auto& [nickname, metres] : Data().EndlessOpponents)
        if (metres == distance) return nickname;
    return std::nullopt;
}

// A row without a name is nobody's: it neither reads nor clears nor fills a table.
float LeaderboardService::PlayerResultToday(int group, const std::string& nickname) {
    if (nickname.empty()) return 0;
    ClearGrowthOnNewDay();
    const auto* table = GrowthTable(group);
    return table ? ValueOrDefault(*table, nickname) : 0;
}

void LeaderboardService::UpdatePlayerResultToday(int group, const std::string& nickname, float amount) {
    if (nickname.empty()) return;
    if (auto* table = GrowthTable(group)) (*table)[nickname] += amount;
    RequestSave();
}

std::map<std::string, float>* LeaderboardService::GrowthTable(int group) const {
    return group >= 1 && group <= std::ssize(kGrowthTables) ? &(Data().*kGrowthTables[group - 1]) : nullptr;
}

void LeaderboardService::ClearGrowthOnNewDay() {
    const DateTime now = DateTime::Now();
    if (now < Data().LastDayLeaderboard) return;
    for (const auto table : kGrowthTables) (Data().*table).clear();
    // At 14:30 on the 5th this stores midnight of the 6th, and until then nothing is cleared
    // again.
    Save(Data().LastDayLeaderboard, now.Date() + std::chrono::days(1));
}

}  // namespace game
