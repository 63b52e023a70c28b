/*
 * Formats the lives and their countdown as short label texts.
 */
#include "game/ui/challenges/lives_text.h"

#include <fmt/format.h>

namespace game {

std::string FormatLives(int lives) {
    return fmt::format("0{}", lives);
}

std::string FormatLivesTimer(engine::TimeSpan timer) {
    // Hours are not printed: 1:04:12 gives 04:12.
    const std::chrono::hh_mm_ss time(timer);
    return fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count());
}

}  // namespace game
