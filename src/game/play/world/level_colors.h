#pragma once

#include <vector>

#include "engine/scene/asset_node.h"
#include "engine/scene/component.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"

namespace game {

struct LevelColor {
    static void Describe(Fields<LevelColor>& fields);

    Color wallColor{0, 0, 1, 1};
    Color floorColor{1, 1, 1, 1};
};

// The tints of the rooms: levels take them in turn, the endless run has the first and tower jump the third.
struct LevelColorData {
    static void Describe(Fields<LevelColorData>& fields);
    void Validate(const AssetNode& node) const;

    const LevelColor& For(GameMode mode, int worldProgress) const;

    std::vector<LevelColor> configColors;
};

}  // namespace game
