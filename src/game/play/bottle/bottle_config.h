#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"

namespace game {

// How the bottle flies. The defaults make a jump 2.28 m long and 2.38 m high.
struct KickSettings {
    static void Describe(Fields<KickSettings>& fields);

    // The launch velocity of the nth jump since the last landing, counted from 1.
    Vec3 Velocity(int jump) const {
        return jump == 1 ? firstKickVector * firstKickPower : secondKickVector * secondKickPower;
    }

    float firstKickPower = 1;
    Vec3 firstKickVector{2.615f, 11.138f, 0};
    float secondKickPower = 1;
    Vec3 secondKickVector{2.615f, 11.138f, 0};
    float gravity = 25.082f;  // m/s², in the air
};

// The kick of one mode.
struct BottleConfig : KickSettings {
    static void Describe(Fields<BottleConfig>& fields);

    GameMode gameMode = GameMode::Normal;
};

struct BottleConfigList {
    static void Describe(Fields<BottleConfigList>& fields);

    std::vector<BottleConfig> configs;
};

}  // namespace game
