/*
 * Times turning a very full player record into JSON. FullRecord fills the lists and maps once,
 * outside the timed loop, with distinct keys so that no map entry replaces another;
 * WriteFullRecord then serialises that same unchanged record in each iteration.
 */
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
    // A reference into the record: what the loop adds lands in the guest's progress directly.
    AccountAchievementsProgress& achievements = record.AchievementsProgressData.GuestProgress;
    for (int i = 0; i < 69; ++i) {
        const std::string name = fmt::format("a name of its own {}", i);
        record.UnlockedBottles.push_back(name);
        achievements.Achievements.push_back({name, true, false, i});
        record.DailyTaskProgression[name] = record.WeeklyTaskProgression[name] = i;
        record.TowerJumpLevelResults[i] = 3;
        // The six opponent tables get the same 69 names, with scores from 0 to 68 * 13.7 = 931.6.
        for (auto* table :
             {&record.EndlessOpponents, &record.EndlessOpponentResults1, &record.EndlessOpponentResults2,
              &record.EndlessOpponentResults3, &record.EndlessOpponentResults4, &record.EndlessOpponentResults5})
            (*table)[name] = static_cast<float>(i) * 13.7f;
    }
    // Has to follow the loop, as it copies the finished guest progress: 69 achievements for the
    // guest and for each of two accounts, 207 in all.
    record.AchievementsProgressData.AccountsProgress.assign(2, achievements);

    // Every other list and map holds what such a player has too.
    for (int id = 1; id <= 8; ++id) {
        // Ids 1 to 8 give times from 12.34 to 98.72, and below, jumps from 4 to 11.
        record.ChallengeTimeBestResults[id] = 12.34f * static_cast<float>(id);
        record.ChallengeJumpBestResults[id] = id + 3;
        for (auto* list : {&record.ChallengesShown, &record.FailedChallenges, &record.UnlockedChallenges,
                           &record.NotifiedChallenges, &record.HardChallengesUnlockDistance})
            list->push_back(id);
    }
    record.RewardedChapters = {1, 2};
    for (int i = 0; i < 6; ++i) {
        // The suffix keeps weekly names apart from daily ones: "task0" and "task0Weekly".
        const std::string task = fmt::format("task{}", i), weekly = task + "Weekly";
        for (auto* list : {&record.SavedDailyTasks, &record.RewardedDailyTasks, &record.SendedDailyEvents})
            list->push_back(task);
        for (auto* list : {&record.SavedWeeklyTasks, &record.RewardedWeeklyTasks, &record.SendedWeeklyEvents})
            list->push_back(weekly);
        record.StartingProgress[task] = i;
        record.ClaimedDailyChests[i] = record.ClaimedWeeklyChests[i] = true;
        record.LastFinishPayload.push_back({task, AnalyticsParamValueType::Double, "", i, i * 0.5});
    }
    for (const GameMode mode : {GameMode::Normal, GameMode::TowerJump, GameMode::Endless, GameMode::Challenge})
        for (auto* list : {&record.UnlockedGameMods, &record.ModePlayed, &record.ModeUnlockShown, &record.FirstTime})
            list->push_back(mode);
    return record;
}

void WriteFullRecord(benchmark::State& state) {
    const GameDataDto record = FullRecord();
    // DoNotOptimize keeps the compiler from dropping a result that nobody reads.
    for (auto _ : state) benchmark::DoNotOptimize(record.ToJson());
    // In seconds: 500 microseconds for one whole record.
    bench::SetBudget(state, 0.5e-3);
    // Serialises once more for the size, after the timed loop has ended.
    state.SetLabel(fmt::format("{} bytes", record.ToJson().size()));
}
BENCHMARK(WriteFullRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
