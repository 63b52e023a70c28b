#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/command_line.h"
#include "app/startup/game_entry_point.h"
#include "engine/audio/audio.h"
#include "engine/core/application.h"
#include "platform/desktop/desktop_host.h"

namespace {

std::filesystem::path DefaultDataFolder() {
    const char* const data = std::getenv("XDG_DATA_HOME");
    if (data && std::filesystem::path(data).is_absolute()) return std::filesystem::path(data) / "upright";
    const char* const home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("there is no home folder to save in; name one with --data");
    return std::filesystem::path(home) / ".local/share/upright";
}

bool IsSceneStarted() {
    const auto* entryPoint = engine::Engine::CurrentScene().Find<app::GameEntryPoint>();
    return entryPoint && entryPoint->IsSceneStarted();
}

// Tells the benchmarks how far the start has come. The log cannot: the game switches it off on the way.
class StartTrace : public engine::Owner {
public:
    explicit StartTrace(platform::DesktopHost& host) {
        host.PictureShown.Subscribe(this, [this](glm::ivec2 size) {
            if (!std::exchange(_shown, true)) fmt::print(stderr, "First picture: {}x{}\n", size.x, size.y);
        });
    }

    void AfterFrame() {
        if (_built) return;
        _built = IsSceneStarted();
        if (_built) fmt::print(stderr, "The level is built\n");
    }

private:
    bool _shown = false;
    bool _built = false;
};

void Play(app::LaunchOptions options, engine::EQuality quality, bool traceStart) {
    options.opensLinks = true;
    options.engine.seed = std::random_device()();
    options.engine.wallClock = platform::DesktopHost::SystemClock();
    // The window comes first: on a machine that cannot show the game, nothing is touched. The game is then read while
    // the painter compiles its programs.
    std::optional<app::Game> game;
    platform::DesktopHost host({options.engine.screenWidth, options.engine.screenHeight}, quality, [&] {
        if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
        game.emplace(options);
    });
    std::optional<StartTrace> trace;
    if (traceStart) trace.emplace(host);
    // Opening the sound card can take a tenth of a second, which the start need not wait for: nothing is heard before
    // the game has started, unless the player answers a question on the way, such as the terms.
    engine::Audio::OpenDeviceWhenFirstHeard();
    bool soundCardOpen = false;
    host.Run(
        [&] {
            game->RunFrame();
            if (trace) trace->AfterFrame();
            // Before the first picture of the world, which is slow already.
            if (!soundCardOpen && IsSceneStarted()) {
                engine::Audio::OpenDevice();
                soundCardOpen = true;
            }
        },
        [&](auto until) { game->RunIdle(until); });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Tap, and the bottle jumps: land it upright. The mouse is the finger, Escape goes back.");
    app::LaunchOptions options;
    std::string quality = "high";
    app::AddLaunchOptions(commandLine, options);
    commandLine.add_option("--quality", quality, "low: no shadows or smoothed edges, for slow machines")
        ->check(CLI::IsMember({"high", "low"}));
    bool traceStart = false;
    commandLine.add_flag("--trace-start", traceStart)->group("");
    if (const std::optional<int> exitCode = app::ParseCommandLine(commandLine, argc, argv)) return *exitCode;
    try {
        Play(options, quality == "low" ? engine::EQuality::Low : engine::EQuality::High, traceStart);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << engine::Application::ProductName() << ": " << failure.what() << '\n';
        return 1;
    }
}
