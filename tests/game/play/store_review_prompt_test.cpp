/*
 * Requests a store review again and again while play time and real time advance, and checks how
 * often it counts as shown.
 */
#include "engine/core/time.h"
#include "game/data/i_game_settings_service.h"
#include "support/play_test.h"

namespace {

using namespace game;

using StoreReview = support::PlayTest;

TEST_F(StoreReview, IsAskedAfterFiveMinutesOnceADayAndThreeTimesInAll) {
    Launch();
    const auto requests = [&] {
        Flow().RequestStoreReview();
        return Data().GameSettingsService().RateUsShown();
    };
    Flow().EnableRateUsTimer();
    support::RunSeconds(299);
    EXPECT_EQ(requests(), 0);
    support::RunSeconds(2);
    EXPECT_EQ(requests(), 1);
    for (const int expected : {1, 2, 2, 3, 3, 3}) {
        // It takes two steps of 13 hours to pass a day; the sixth step does so too, yet the count
        // stays at three.
        Time::SkipRealTime(13 * 3600);
        EXPECT_EQ(requests(), expected);
    }
}

}  // namespace
