#include "game/ui/framework/display_format.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/data/saturate.h"

namespace game {

std::string FormatChallengeTime(float seconds) {
    // Rounded to the millisecond first, or 0.29 s would read as 28 hundredths.
    const int hundredths = std::max(0, TruncateToInt(std::round(seconds * 1000.0))) / 10;
    return fmt::format("{:02}:{:02}:{:02}", hundredths / 6000 % 60, hundredths / 100 % 60, hundredths % 100);
}

std::string FormatDistance(float metres) {
    return fmt::format("{} m", std::max(0, TruncateToInt(metres)));
}

std::string FormatReward(int amount) {
    return fmt::format("+{}", amount);
}

}  // namespace game
