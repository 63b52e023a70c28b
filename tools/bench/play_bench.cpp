#include <benchmark/benchmark.h>

#include "bench/budget.h"
#include "engine/core/time.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/game_manager.h"
#include "game/play/flow/game_play_control.h"
#include "game/play/world/world_control.h"

namespace {

using namespace game;

constexpr int kLevels = 70;  // twice round the worlds: the designed levels, and as many random ones

// Jumps whenever the bottle stands; the next level is built, off the clock, when one is won or lost.
void PlayFrame(benchmark::State& state) {
    bench::TimedGame game;
    game.session.AfterFrame.Clear();
    int level = 0;
    for (auto _ : state) {
        if (GameManager::Instance->CurrentState() != GameManager::State::GamePlay) {
            state.PauseTiming();
            WorldControl::Instance->SetCurrentProgressCheats(level++ % kLevels);
            game.session.RunFrames(1);
            GameManager::Instance->StartGameFromQuestScreen();
            state.ResumeTiming();
        }
        if (!BottleControl::Instance->IsInAir()) GamePlayControl::Instance->Backdrop_PointerDown();
        game.session.RunFrames(1);
    }
    bench::SetBudget(state, Time::kFrameSeconds / 100.0);
    state.SetLabel("the budget is 100 times real time");
}
BENCHMARK(PlayFrame)->Unit(benchmark::kMicrosecond)->Iterations(30'000);

}  // namespace
