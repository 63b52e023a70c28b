#pragma once

#include <string>
#include <vector>

namespace game {
class GameManager;
}

// What there is to `load`. All of it is refused while the game is still starting.
namespace playtest {

game::GameManager& Flow();

std::vector<int> DesignedLevels();  // as `load normal` counts them
std::vector<std::string> ChainableRooms();
std::vector<int> TowerLevels();
std::vector<int> Challenges();
std::vector<std::string> AllLevels();  // all of these, as in "tower 3"

}  // namespace playtest
