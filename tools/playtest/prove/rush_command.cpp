/*
 * Plays the current level to its end, or an endless run for the given distance, in the live
 * session. A recording made by `prove` is tried first, found by the name that PreparedLevel puts
 * together; otherwise the bot plays.
 */
#include "game/data/i_game_data_service.h"
#include "game/data/i_player_progress_service.h"
#include "game/play/flow/game_manager.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/fork.h"
#include "playtest/bot/pilot.h"
#include "playtest/levels.h"
#include "playtest/prove/recording.h"

namespace playtest {
namespace {

using namespace game;

constexpr int kNoSlackMeasured = 0;
constexpr int kSpareFrames = 10;  // the level is not quite as old as it was in the recording

// As `prove` names it.
std::string PreparedLevel(const RunContext& run) {
    if (run.IsMode(GameMode::TowerJump)) return fmt::format("tower {}", run.TowerJumpLevelId);
    if (run.IsMode(GameMode::Challenge)) return fmt::format("challenge {}", run.ChallengeId);
    const int won = Engine::ApplicationScope().Get<IGameDataService>().PlayerProgressService().TotalProgress();
    // The next level after those won: 6 won gives "normal 7". The sum is made in 64 bits, so it
    // cannot overflow an int.
    return fmt::format("normal {}", won + int64_t{1});
}

// Plays the level's recording if, tried in a copy, it wins from here too.
bool WinFromMemory(Session& session, const RunContext& run) {
    const std::optional<Json> recorded = Recording(PreparedLevel(run)).Find("spawn");
    if (!recorded) return false;
    const auto wins = [&] {
        Replay(session, TapsFromJson(recorded->at("taps")), recorded->at("frames").get<int>() + kSpareFrames);
        return Pilot(session).Fate() == EFate::Won;
    };
    // The same replay runs twice, first in a copy and then for real. If the copy does not win, the
    // second is skipped and the session is still where it was, ready for the bot.
    return FromBytes<bool>(InCopy([&] { return ToBytes(wins()); })) && wins();
}

const Command rush("rush", "[METRES]", [](Session& session, Arguments& arguments) -> Json {
    if (Flow().CurrentState() == GameManager::State::GameFinish) throw Refusal("the level is over");
    const RunContext& run = Engine::ApplicationScope().Get<RunContext>();
    const bool endless = run.IsMode(GameMode::Endless);
    // The distance is read in endless mode only; other levels have no such limit.
    const float distance = endless ? static_cast<float>(arguments.Count()) : std::numeric_limits<float>::infinity();
    arguments.End();
    if (!endless && WinFromMemory(session, run)) return {{"won", true}, {"replayed", true}};
    Json answer = Autoplay(session, distance, kNoSlackMeasured);
    // No slack was measured, so the figure would mislead.
    answer.erase("slack");
    return answer;
});

}  // namespace
}  // namespace playtest
