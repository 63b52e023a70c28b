/*
 * Computes local task deadlines by calendar arithmetic, with noon as the turn of the day.
 */
#include "game/progression/tasks/task_deadlines.h"

namespace game {
namespace {

constexpr std::chrono::hours kNoon{12};
constexpr std::chrono::hours kEvening{20};
constexpr std::chrono::days kOneDay{1};

}  // namespace

DateTime DailyDeadline(DateTime now) {
    const DateTime noon = now.Date() + kNoon;
    return now > noon ? noon + kOneDay : noon;
}

DateTime WeeklyDeadline(DateTime now) {
    const DateTime noon = DailyDeadline(now);
    // Weekday differences wrap to 0 to 6 days: Friday 13:00 becomes Saturday noon, then gains 6.
    return noon + (std::chrono::Friday - noon.DayOfWeek());
}

DateTime EveningBefore(DateTime deadline) {
    return deadline.Date() - kOneDay + kEvening;
}

}  // namespace game
