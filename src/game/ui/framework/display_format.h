#pragma once

#include <string>

// How figures read on the screens.
namespace game {

std::string FormatChallengeTime(float seconds);  // minutes, seconds and hundredths: "01:15:50"
std::string FormatDistance(float metres);        // "12 m"
std::string FormatReward(int amount);            // "+20"

}  // namespace game
