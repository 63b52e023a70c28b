#pragma once

#include <array>

#include "game/data/game_enums.h"

namespace game {

struct GlobalGameSettings {
    static constexpr GameMode StartGameMode = GameMode::Endless;  // of a fresh process; never locked
    static constexpr std::array UnlockedGameMods{GameMode::Normal, GameMode::Endless};  // at every scene start
};

struct Constants_Brindle {
    static constexpr int SHP_ADS_COUNT_FOR_UNLOCK = 4;         // rewarded ads that unlock an ad skin
    static constexpr float SCREEN_ASPECT_RATIO_LIMIT = 1.88f;  // height / width above which a screen is narrow
};

}  // namespace game
