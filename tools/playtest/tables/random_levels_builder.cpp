/*
 * Draws a table of different levels, each a row of distinct rooms, and keeps the use of the rooms
 * roughly even. Each draw depends on the table so far and on the counts in `_uses`, so `Build`
 * adds a level and counts its rooms before it draws the next.
 */
#include "playtest/tables/random_levels_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "game/play/world/endless_settings.h"

namespace playtest {
namespace {

constexpr int kFewestRooms = 3;
constexpr int kMostRooms = 5;
constexpr int kLevelsPerExtraRoom = 25;
constexpr int kGentleLevels = 50;
constexpr int kAttempts = 1000;  // for one level
constexpr float kLuck = 6;       // how many uses more than another a room may have and still be drawn before it

}  // namespace

RandomLevelsBuilder::RandomLevelsBuilder(std::vector<Room> rooms, const game::EndlessGenerationSettings& successions,
                                         uint64_t seed)
    : _rooms(std::move(rooms)), _successions(successions), _random(seed), _uses(_rooms.size()) {}

// Only rooms of accepted levels are counted; a discarded attempt leaves no wear.
game::RandomLevelTable RandomLevelsBuilder::Build() {
    while (std::ssize(_table) < kLevels) {
        _table.push_back(DrawLevel());
        for (const int room : _table.back().roomsIndexes) ++_uses[room];
    }
    return _table;
}

game::RandomLevel RandomLevelsBuilder::DrawLevel() {
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int length = DrawLength();
        game::RandomLevel level;
        while (const std::optional<int> room = DrawRoom(level.roomsIndexes)) {
            level.roomsIndexes.push_back(*room);
            if (std::ssize(level.roomsIndexes) == length) break;
        }
        // An attempt fails when no room fits before the length is reached, or when the table has
        // the same level already. The next one starts over with a new length.
        if (std::ssize(level.roomsIndexes) == length && std::ranges::count(_table, level) == 0) return level;
    }
    throw std::runtime_error(fmt::format("{} rooms make only {} different levels", _rooms.size(), _table.size()));
}

int RandomLevelsBuilder::DrawLength() {
    // The longest level grows with the table: 3 rooms at first, 4 from 25 levels on, 5 from 50 on,
    // and no more after that.
    const int longest = std::min(kMostRooms, kFewestRooms + static_cast<int>(_table.size()) / kLevelsPerExtraRoom);
    return _random.Range(kFewestRooms, longest + 1);
}

std::optional<int> RandomLevelsBuilder::DrawRoom(const std::vector<int>& before) {
    std::optional<int> drawn;
    float lowest = std::numeric_limits<float>::infinity();
    for (int room = 0; room < std::ssize(_rooms); ++room) {
        // The lowest sum of uses and luck wins. The luck is drawn before the tests below, so every
        // room takes one random number whether it fits or not.
        const float wear = static_cast<float>(_uses[room]) + _random.Range(0.0f, kLuck);
        if (wear >= lowest || !Fits(room, before)) continue;
        lowest = wear;
        drawn = room;
    }
    return drawn;
}

// Later rooms must be new to the level and allowed after the one before. A first room must differ
// from the last room of the previous level, and be gentle in the first 50 levels.
bool RandomLevelsBuilder::Fits(int room, const std::vector<int>& before) const {
    if (!before.empty())
        return std::ranges::count(before, room) == 0 &&
               !_successions.IsConnectionForbidden(_rooms[before.back()].id, _rooms[room].id);
    if (!_table.empty() && _table.back().roomsIndexes.back() == room) return false;
    return _rooms[room].isGentle || std::ssize(_table) >= kGentleLevels;
}

}  // namespace playtest
