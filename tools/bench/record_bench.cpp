#include <benchmark/benchmark.h>

#include "bench/budget.h"
#include "game/data/game_data_dto.h"
#include "game/data/record_normalization.h"

namespace {

using namespace game;

// The record of a player who has done everything, on two accounts.
GameDataDto FullRecord() {
    GameDataDto record;
    Normalize(record, "Player");
    AccountAchievementsProgress& achievements = record.AchievementsProgressData.GuestProgress;
    for (int i = 0; i < 69; ++i) {
        const std::string name = fmt::format("a name of its own {}", i);
        record.UnlockedBottles.push_back(name);
        achievements.Achievements.push_back({name, true, false, i});
        record.DailyTaskProgression[name] = record.WeeklyTaskProgression[name] = i;
        record.TowerJumpLevelResults[i] = 3;
        for (auto* table :
             {&record.EndlessOpponents, &record.EndlessOpponentResults1, &record.EndlessOpponentResults2,
              &record.EndlessOpponentResults3, &record.EndlessOpponentResults4, &record.EndlessOpponentResults5})
            (*table)[name] = static_cast<float>(i) * 13.7f;
    }
    record.AchievementsProgressData.AccountsProgress.assign(2, achievements);
    return record;
}

void WriteFullRecord(benchmark::State& state) {
    const GameDataDto record = FullRecord();
    for (auto _ : state) benchmark::DoNotOptimize(record.ToJson());
    bench::SetBudget(state, 0.5e-3);
    state.SetLabel(fmt::format("{} bytes", record.ToJson().size()));
}
BENCHMARK(WriteFullRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
