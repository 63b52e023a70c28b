// The game in a real window, beside an empty one of the same size.
#include <unistd.h>

#include "bench/budget.h"
#include "bench/program.h"
#include "engine/audio/audio.h"
#include "engine/render/painter.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/world/world_control.h"
#include "platform/desktop/window.h"

namespace bench {
namespace {

using namespace game;

constexpr std::string_view kFirstPicture = "First picture: ";  // and its size
constexpr int kStarts = 9;
constexpr float kMetres = 5000;
constexpr float kMetresAFrame = 0.25f;
constexpr int kFramesAPicture = 24;  // the pictures overlap, so that everything is drawn once
constexpr float kGlideHeight = 13;   // above the furniture, inside the rooms' triggers

// A player who has accepted the terms, and whose services answer without delay: all that is left of a start is work.
void PrepareReturningPlayer(const playtest::TemporaryFolder& folder) {
    folder.Write("services.json", R"({"latency": 0})");
    app::LaunchOptions options;
    options.dataFolder = folder.Path();
    playtest::Session session(options);
    for (const char* line : {"wait 3", "click _acceptButton", "wait 3"}) session.Do(line);
}

void ReportRatio(std::string_view what, double figure, double empty, double budget, std::string_view unit) {
    Report(what, figure / empty, budget, "x",
           fmt::format("{0:.0f} {2}; empty window {1:.0f} {2}", figure, empty, unit));
}

const Measurement startUp("start-up", [] {
    const playtest::TemporaryFolder folder;
    PrepareReturningPlayer(folder);
    std::vector<double> empty, firstFrame, levelBuilt;
    for (int i = 0; i < kStarts; ++i) {
        std::optional<Program> program(
            std::in_place, "upright",
            std::vector<std::string>{"--trace-start", "--size", "540x960", "--data", folder.Path()});
        const std::string size = program->AwaitLine(kFirstPicture);
        firstFrame.push_back(program->Milliseconds());
        program->AwaitLine("The level is built");
        levelBuilt.push_back(program->Milliseconds());

        program.emplace("empty_window", std::vector{size}).AwaitLine(kFirstPicture);
        empty.push_back(program->Milliseconds());
    }
    ReportRatio("first frame", Median(firstFrame), Median(empty), 1.5, "ms");
    ReportRatio("level built (no service latency)", Median(levelBuilt), Median(empty), 2, "ms");
});

double EmptyWindowMemory(glm::ivec2 size) {
    Program empty("empty_window", {fmt::format("{}x{}", size.x, size.y)});
    empty.AwaitLine(kFirstPicture);
    return PeakMemory(empty.Id());
}

// The bot would take many minutes over such a run, so the bottle is carried through it.
const Measurement memory("memory", [] {
    platform::Window window({540, 960});
    Painter painter(EQuality::High);
    TimedGame game;
    Audio::OpenDevice();
    game.StartEndlessRun();

    BottleControl& bottle = *BottleControl::Instance;
    double halfWay = 0;
    while (bottle.TraveledDistance() < kMetres) {
        game.TimeFrames([&] {
            for (int i = 0; i < kFramesAPicture; ++i) {
                bottle.Freeze();
                bottle.Object().SetPosition({bottle.Position().x + kMetresAFrame, kGlideHeight, 0});
                game.session.RunFrames(1);
            }
        });
        if (bottle.IsDead() || WorldControl::Instance->Rooms().back()->EndPointPos().x < bottle.Position().x)
            throw std::runtime_error(fmt::format("the run ended at {} m", bottle.TraveledDistance()));
        painter.DrawScene(window.Picture().size);
        painter.Present(window.Picture().corner, window.Picture().window);
        window.Show();
        if (bottle.TraveledDistance() < kMetres / 2) halfWay = PresentMemory(getpid());
    }
    const double growth = PresentMemory(getpid()) - halfWay;
    ReportRatio("peak memory, 5,000 m of endless", PeakMemory(getpid()), EmptyWindowMemory(window.Picture().size), 1.8,
                "MiB");
    Report("memory growth, 2,500 to 5,000 m", growth, 2, "MiB");
});

}  // namespace
}  // namespace bench
