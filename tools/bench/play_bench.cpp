#include <benchmark/benchmark.h>

#include "engine/core/time.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/game_manager.h"
#include "game/play/flow/game_play_control.h"
#include "game/play/world/world_control.h"
#include "playtest/session.h"
#include "playtest/temporary_folder.h"

namespace {

using namespace game;

constexpr int kLevels = 70;  // twice round the worlds: the designed levels, and as many random ones

// The shipped game, started and waiting in the main menu.
class Play : public benchmark::Fixture {
protected:
    void SetUp(benchmark::State&) override {
        app::LaunchOptions options;
        options.dataFolder = _folder.emplace().Path();
        session.emplace(options);
        while (session->Do("state")["started"] != true) {
            session->Execute("click _acceptButton");
            session->RunFrames(10);
        }
    }
    void TearDown(benchmark::State&) override {
        session.reset();
        _folder.reset();
    }

    void BuildLevel(int index) {
        WorldControl::Instance->SetCurrentProgressCheats(index % kLevels);
        session->RunFrames(1);  // in which the old rooms go and the new ones start
    }

    std::optional<playtest::Session> session;

private:
    std::optional<playtest::TemporaryFolder> _folder;
};

// Jumps whenever the bottle stands; the next level is built, off the clock, when one is won or lost.
BENCHMARK_F(Play, Frame)(benchmark::State& state) {
    int level = 0;
    for (auto _ : state) {
        if (GameManager::Instance->CurrentState() != GameManager::State::GamePlay) {
            state.PauseTiming();
            BuildLevel(level++);
            GameManager::Instance->StartGameFromQuestScreen();
            state.ResumeTiming();
        }
        if (!BottleControl::Instance->IsInAir()) GamePlayControl::Instance->Backdrop_PointerDown();
        session->RunFrames(1);
    }
    state.counters["times real time"] = {Time::kFrameSeconds, benchmark::Counter::kIsIterationInvariantRate};
}

BENCHMARK_F(Play, BuildLevel)(benchmark::State& state) {
    int level = 0;
    while (level < kLevels) BuildLevel(level++);  // reads the files
    for (auto _ : state) BuildLevel(level++);
}

BENCHMARK_F(Play, AppendEndlessRoom)(benchmark::State& state) {
    BottleControl::Instance->Freeze();  // its own room is soon removed
    for (auto _ : state) {
        WorldControl::Instance->EndlessTrigger();
        session->RunFrames(1);
    }
}

}  // namespace
