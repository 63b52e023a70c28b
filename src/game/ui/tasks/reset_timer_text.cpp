/*
 * Turns a time left into the texts of the two reset timers.
 */
#include "game/ui/tasks/reset_timer_text.h"

#include <fmt/format.h>

namespace game {
namespace {

using engine::TimeSpan;

constexpr std::chrono::days kDay(1);

std::string Clock(TimeSpan span) {
    // Whole days are dropped, and hh_mm_ss gives its parts unsigned: 26 hours read 2:00:00, minus
    // 5 seconds 0:00:05.
    const std::chrono::hh_mm_ss time(span % kDay);
    return fmt::format("{}:{:02}:{:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

}  // namespace

std::string DailyResetText(TimeSpan timeLeft) {
    return "Reset timer " + Clock(timeLeft);
}

std::string WeeklyResetText(TimeSpan timeLeft) {
    if (timeLeft < kDay) return "Reset timer 0d " + Clock(timeLeft);
    return fmt::format("Reset timer {}d {}h", timeLeft / kDay, timeLeft % kDay / std::chrono::hours(1));
}

}  // namespace game
