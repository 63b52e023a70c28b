// Game work, without drawing. The first time that anything is used counts like any other.
#include <cstdlib>

#include "bench/budget.h"
#include "engine/audio/audio.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/game_manager.h"
#include "game/play/world/world_control.h"
#include "playtest/bot/bot.h"
#include "playtest/bot/fork.h"
#include "playtest/levels.h"
#include "playtest/prove/recording.h"

namespace bench {
namespace {

using namespace game;
using playtest::Json;

constexpr float kEndlessMetres = 300;
constexpr int kRandomLevels = 30;
constexpr int kEndlessRooms = 300;
constexpr double kSecondsInRoom = 3;  // quicker than anyone plays

// The dearest of some samples, and where it was met.
struct Worst {
    void Add(const std::vector<double>& more, std::string_view where) {
        for (const double sample : more) {
            samples.push_back(sample);
            if (sample <= milliseconds) continue;
            milliseconds = sample;
            place = where;
        }
    }
    std::string Note() const {
        return fmt::format("{}; median {:.2f} ms of {}", place, Median(samples), samples.size());
    }

    std::vector<double> samples;
    double milliseconds = 0;
    std::string place;
};

// The frames from the first tap to the end of the run.
std::vector<double> TimeRun(TimedGame& game, const Json& run) {
    Owner listener;
    std::vector<bool> inRun;
    bool wasInRun = false;
    game.session.AfterFrame.Subscribe(&listener, [&] {
        const bool isInRun = GameManager::Instance->CurrentState() == GameManager::State::GamePlay;
        inRun.push_back(std::exchange(wasInRun, isInRun) || isInRun);
    });
    std::vector<double> frames =
        game.TimeFrames([&] { Replay(game.session, playtest::TapsFromJson(run["taps"]), run["frames"]); });
    std::erase_if(frames, [&, i = 0](double) mutable { return !inRun[i++]; });
    return frames;
}

// A new player's first endless run, as the bot plays it in another process, and every recorded level; with sound.
const Measurement runs("runs", [] {
    const Json endless = Json::parse(playtest::InCopy([] {
        TimedGame game;
        return Autoplay(game.session, kEndlessMetres, 1).dump();
    }));
    TimedGame game;
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::OpenDevice();
    Worst frames;
    frames.Add(TimeRun(game, endless), "endless");
    if (BottleControl::Instance->TraveledDistance() < kEndlessMetres) throw std::runtime_error("the bot fell short");
    for (const std::string& level : playtest::AllLevels()) {
        const std::optional<Json> run = playtest::Recording(level).Find("spawn");
        if (!run) continue;
        game.Do("load " + level);
        frames.Add(TimeRun(game, *run), level);
    }
    Report("a run's frames, 99.9%", Percentile(frames.samples, 0.999), 2, "ms");
    Report("a run's frames, worst", frames.milliseconds, 8, "ms", frames.Note());
});

// With the frame after it, in which the old rooms go and the new ones start.
std::vector<double> TimeBuilding(TimedGame& game, const std::function<void()>& build) {
    return game.TimeFrames([&] {
        build();
        game.session.RunFrames(1);
    });
}

const Measurement levels("levels", [] {
    TimedGame game;
    std::vector<std::string> names;
    for (int level = 1; level <= playtest::DesignedLevels().back() + kRandomLevels; ++level)
        names.push_back(fmt::format("normal {}", level));
    for (const int id : playtest::TowerLevels()) names.push_back(fmt::format("tower {}", id));
    for (const int id : playtest::Challenges()) names.push_back(fmt::format("challenge {}", id));
    Worst builds;
    for (const std::string& name : names) {
        game.Wait(kSecondsInRoom);
        builds.Add(TimeBuilding(game, [&] { game.Do("load " + name); }), name);
    }
    Report("building a level, worst", builds.milliseconds, 8, "ms", builds.Note());
});

const Measurement rooms("rooms", [] {
    TimedGame game;
    game.StartEndlessRun();
    BottleControl::Instance->Freeze();  // its own room is soon removed
    WorldControl& world = *WorldControl::Instance;
    Worst appends;
    for (int i = 0; i < kEndlessRooms; ++i) {
        game.Wait(kSecondsInRoom);
        const std::vector<double> append = TimeBuilding(game, [&] { world.EndlessTrigger(); });
        appends.Add(append, world.Rooms().back()->Id());
    }
    Report("appending an endless room, worst", appends.milliseconds, 2, "ms", appends.Note());
});

}  // namespace
}  // namespace bench
