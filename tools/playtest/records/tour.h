#pragma once

#include <array>
#include <string>
#include <string_view>

#include "playtest/player.h"

namespace playtest {

// The four modes as a player starts them from the main menu, by their names in `state`.
inline constexpr std::array<std::string_view, 4> kModes{"Normal", "Endless", "TowerJump", "Challenge"};

// Opens the way to that mode from the main menu and starts its first level; true when a run of that mode is under
// way a moment later. A mode that is still locked does not start.
bool StartMode(Player& player, std::string_view mode);

}  // namespace playtest
