#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "game/play/world/random_levels.h"

namespace game {
struct EndlessGenerationSettings;
}

namespace playtest {

// Draws a world's table of random levels. No level comes twice or holds a room twice, none opens with the room that
// the one before closed with, and all rooms are used about equally. The first levels are short and open gently.
class RandomLevelsBuilder {
public:
    struct Room {
        std::string id;
        bool isGentle = false;
    };
    static constexpr int kLevels = 300;

    RandomLevelsBuilder(std::vector<Room> rooms, const game::EndlessGenerationSettings& successions, uint64_t seed);

    // Throws when the rooms do not make that many different levels.
    game::RandomLevelTable Build();

private:
    game::RandomLevel DrawLevel();
    int DrawLength();
    std::optional<int> DrawRoom(const std::vector<int>& before);
    bool Fits(int room, const std::vector<int>& before) const;

    std::vector<Room> _rooms;
    const game::EndlessGenerationSettings& _successions;
    engine::Random _random;
    game::RandomLevelTable _table;
    std::vector<int> _uses;  // of each room, so far
};

}  // namespace playtest
