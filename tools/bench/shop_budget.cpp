/*
 * Opens the shop in a new game, then turns its pages, and holds the worst frame of each part to 8
 * ms. Opening comes first, since the turns need an open shop.
 */
#include "bench/budget.h"
#include "playtest/shopping.h"

namespace bench {
namespace {

constexpr int kPageTurns = 7;

const Measurement shop("shop", [] {
    TimedGame game;
    const std::vector<double> opening = game.TimeFrames([&] { OpenShop(game); });
    const std::vector<double> turning = game.TimeFrames([&] {
        for (int turn = 0; turn < kPageTurns; ++turn) TurnShopPage(game);
    });
    Report("opening the shop, worst frame", std::ranges::max(opening), 8, "ms");
    Report("turning its pages, worst frame", std::ranges::max(turning), 8, "ms");
});

}  // namespace
}  // namespace bench
