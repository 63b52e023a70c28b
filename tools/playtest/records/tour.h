#pragma once

#include <array>
#include <string>
#include <string_view>

#include "playtest/player.h"

namespace playtest {

// The four modes as a player starts them from the main menu, by their names in `state`.
inline constexpr std::array<std::string_view, 4> kModes{"Normal", "Endless", "TowerJump", "Challenge"};
// The main menu's buttons of the screens that a player opens from it: shop, tasks, board, challenges, settings and
// the game modes.
inline constexpr std::array<std::string_view, 6> kScreenButtons{"shopBtn",       "dailiesBtn",  "leaderboardBtn",
                                                                "challengesBtn", "settingsBtn", "gameModesBtn"};

// Opens the way to that mode from the main menu and starts its first level; true when a run of that mode is under
// way a moment later. A mode that is still locked does not start.
bool StartMode(Player& player, std::string_view mode);
// Clicks the control once it takes the click, and lets what it opens ease in. False when it never takes it.
bool Clicks(Player& player, const std::string& control);

}  // namespace playtest
