#pragma once

#include <array>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/data/prelude.h"

namespace game {

class IGameDataService;

enum class ERankChange { None, Up, Down };

struct LeaderboardRow {
    std::string nickname;
    float distance = 0;  // whole metres, except in the first row just after a reset
    bool IsPlayer = false;
    ERankChange change = ERankChange::None;  // of the player's place, by the last ranking
};

// The player's ten opponents, who exist on this device only: it makes them up, ranks them with the player and lets
// them gain ground as the player plays.
class LeaderboardSimulation {
public:
    static constexpr int kPlaces = 10;
    static constexpr int kUnlistedPlace = kPlaces + 1;

    LeaderboardSimulation(IGameDataService& gameData, std::vector<std::string> playerNicknames);

    const std::array<LeaderboardRow, kPlaces>& Rows() const { return _rows; }
    std::optional<int> PlayerPlace() const;  // from 1; none while the player is not listed

    // Neither does anything before the endless mode has been played.
    void EnsureOpponentsSeeded();
    void SortPlayers();
    // A new week: new opponents, and no record.
    void ResetLeaderboard();
    void ResetProgressImages();

    void Update3RandomPositions();  // the board's first opening
    // Each of these acts at every second call.
    void Update2And3Position();   // a won level
    void Update8And10Position();  // a lost level
    void Update5And10Position();  // a revive or a skipped level
    void Update5And9Position();   // the end of an endless run

    Event<> OnRowsChanged;

    // Takes a name out of `available`; with none left, the first free numbered name from `number` on.
    static std::string GetNextOpponentNickname(std::vector<std::string>& available, std::set<std::string>& used,
                                               int number);
    static float GetNextUniqueDistance(float seed, const std::set<float>& used);

private:
    struct Growth;

    std::vector<std::string> AvailableNames(const std::set<std::string>& used) const;
    std::set<std::string> TakenNames() const;
    std::vector<LeaderboardRow> Ranking() const;
    void RecordPlayerPlace(int place);
    void PlayerReachedFirstPlace();
    void GrowEverySecondTime(const Growth& growth);
    void Grow(const Growth& growth);
    void UpdateDistance(LeaderboardRow& row, float percent);
    void ForceUpdateDistance(LeaderboardRow& row, float distance);

    IGameDataService& _gameDataService;
    std::vector<std::string> _playerNicknames;
    std::array<LeaderboardRow, kPlaces> _rows;
    std::set<int> _dueGroups;  // the growth groups that act at their next call
};

}  // namespace game
