/*
 * Checks the countdown texts: the daily one leaves out whole days, so 53 h 59 min reads 5:59:00,
 * while the weekly one shows days and hours from 24 h on.
 */
#include <gtest/gtest.h>

#include "game/ui/challenges/lives_text.h"
#include "game/ui/tasks/reset_timer_text.h"

namespace {

using namespace game;
using namespace std::chrono_literals;

TEST(TimerTexts, ShowTheTimeLeftWithoutASign) {
    const struct {
        engine::TimeSpan left;
        std::string daily, weekly;
    } cases[] = {
        {7h + 5min + 9s + 900ms, "7:05:09", "0d 7:05:09"},
        {53h + 59min, "5:59:00", "2d 5h"},
        {24h, "0:00:00", "1d 0h"},
        {-3s, "0:00:03", "0d 0:00:03"},
        {-50h, "2:00:00", "0d 2:00:00"},
    };
    // An overdue -50 h loses both its sign and its two days.
    for (const auto& c : cases) {
        EXPECT_EQ(DailyResetText(c.left), "Reset timer " + c.daily);
        EXPECT_EQ(WeeklyResetText(c.left), "Reset timer " + c.weekly);
    }
    EXPECT_EQ(FormatLivesTimer(252s + 900ms), "04:12");
}

}  // namespace
