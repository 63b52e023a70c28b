#pragma once

#include <functional>

#include "game/data/bottle_type.h"

namespace game {

struct BottleData;
struct BottlesSettings;

// One of the skins that are sold for gems and not owned yet, never a starter skin; null when none is left.
const BottleData* DrawPrizeSkin(const BottlesSettings& catalogue, const std::function<bool(EBottleType)>& isOwned);

}  // namespace game
