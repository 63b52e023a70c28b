/*
 * Checks that challenge times and distances are cut off, not rounded: 59.996 s stays 00:59:99 and
 * 25.99 m reads 25 m.
 */
#include "game/ui/framework/display_format.h"

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(DisplayFormat, WritesTimesToTheHundredthAndDistancesToTheMetre) {
    // 3661 s is 61 min 1 s, whose full hour is dropped.
    const std::pair<float, const char*> times[] = {
        {0, "00:00:00"}, {0.29f, "00:00:29"}, {59.996f, "00:59:99"}, {75.5f, "01:15:50"}, {3661, "01:01:00"},
    };
    for (const auto& [seconds, text] : times) EXPECT_EQ(FormatChallengeTime(seconds), text);

    const std::pair<float, const char*> distances[] = {{-3, "0 m"}, {0.7f, "0 m"}, {25.99f, "25 m"}};
    for (const auto& [metres, text] : distances) EXPECT_EQ(FormatDistance(metres), text);
}

}  // namespace
}  // namespace game
