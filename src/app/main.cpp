#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <random>

#include "app/command_line.h"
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

void Play(app::LaunchOptions options, engine::EQuality quality) {
    // The window comes first: on a machine that cannot show the game, nothing is touched.
    platform::DesktopHost host({options.engine.screenWidth, options.engine.screenHeight}, quality);
    if (options.dataFolder.empty()) options.dataFolder = DefaultDataFolder();
    options.opensLinks = true;
    options.engine.seed = std::random_device()();
    options.engine.wallClock = platform::DesktopHost::SystemClock();
    app::Game game(options);
    engine::Audio::OpenDevice();
    host.Run([&game] { game.RunFrame(); });
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App commandLine("Tap, and the bottle jumps: land it upright. The mouse is the finger, Escape goes back.");
    app::LaunchOptions options;
    std::string quality = "high";
    app::AddLaunchOptions(commandLine, options);
    commandLine.add_option("--quality", quality, "low: no shadows or smoothed edges, for slow machines")
        ->check(CLI::IsMember({"high", "low"}));
    if (const std::optional<int> exitCode = app::ParseCommandLine(commandLine, argc, argv)) return *exitCode;
    try {
        Play(options, quality == "low" ? engine::EQuality::Low : engine::EQuality::High);
        return 0;
    } catch (const std::exception& failure) {
        std::cerr << engine::Application::ProductName() << ": " << failure.what() << '\n';
        return 1;
    }
}
