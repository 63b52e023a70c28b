#include <benchmark/benchmark.h>

#include <ctime>

#include "playtest/player.h"
#include "playtest/shopping.h"

namespace {

using playtest::Json;

// A new game in its main menu, which has shown no skin but its own yet, and a stopwatch on each of its frames.
class Shopper : public playtest::Player, public engine::Tracked {
public:
    Shopper() {
        ReachMenu();
        Wait(1);
        _session.AfterFrame.Subscribe(this, [this] { _worst = std::max(_worst, Lap()); });
    }

    Json Try(const std::string& line) override {
        Lap();
        return _session.Execute(line);
    }
    // In seconds, since the last call.
    double TakeWorstFrame() { return std::exchange(_worst, 0); }

private:
    double Lap() {
        const std::clock_t now = std::clock();
        return static_cast<double>(now - std::exchange(_lapStart, now)) / CLOCKS_PER_SEC;
    }

    playtest::Session _session{{}};
    std::clock_t _lapStart = 0;
    double _worst = 0;
};

// Both report their worst frame, which is to stay under 8 ms.
void ShopFirstOpening(benchmark::State& state) {
    for (auto _ : state) {
        Shopper shopper;
        OpenShop(shopper);
        state.SetIterationTime(shopper.TakeWorstFrame());
    }
}
BENCHMARK(ShopFirstOpening)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

void ShopFirstPageTurns(benchmark::State& state) {
    for (auto _ : state) {
        Shopper shopper;
        OpenShop(shopper);
        shopper.TakeWorstFrame();
        for (int turn = 0; turn < 4; ++turn) TurnShopPage(shopper);
        state.SetIterationTime(shopper.TakeWorstFrame());
    }
}
BENCHMARK(ShopFirstPageTurns)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
