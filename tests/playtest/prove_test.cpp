#include <gmock/gmock.h>

#include "playtest/session.h"

namespace {

int Prove(const std::string& words) {
    playtest::Arguments arguments(words);
    return playtest::Job::Find("prove")({}, arguments);
}

class Shipped : public testing::TestWithParam<std::string> {};

// Quick where tests/recordings is up to date; `playtest prove record` brings it so.
TEST_P(Shipped, CanBeWon) {
    EXPECT_EQ(Prove(GetParam()), 0);
}

INSTANTIATE_TEST_SUITE_P(Every, Shipped, testing::Values("normal", "room", "tower", "challenge"),
                         [](const auto& kind) { return kind.param; });

// The easiest level of each world after the tutorials: if no blind beat wins these, none wins those after them.
TEST(Prove, NoFixedRhythmWinsPastTheTutorials) {
    EXPECT_EQ(Prove("rhythm 3 16 26"), 0);
}

TEST(Prove, FailsForWhatCannotBePlayed) {
    EXPECT_EQ(Prove("tower 999"), 1);
}

}  // namespace
