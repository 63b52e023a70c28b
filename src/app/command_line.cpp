/*
 * Registers the launch options with CLI11 and turns the outcome of parsing into an exit code.
 * CLI11 writes what it reads straight into the LaunchOptions given to AddLaunchOptions, so that
 * object must outlive the call to ParseCommandLine. A size is checked during parsing, and its
 * error takes the same way out as a mistyped option.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/core/application.h"

namespace app {
namespace {

constexpr int kUsageExitCode = 2;
constexpr int kSmallestSide = 100;
constexpr int kLargestSide = 8192;

void ReadSize(const std::string& text, engine::EngineOptions& options) {
    char extra = 0;
    // The last %c catches anything left after the height: "1080x1920" reads 2 values, "1080x1920p"
    // reads 3 and is refused. At most five characters for each number keep it within an int.
    const int read = std::sscanf(text.c_str(), "%5dx%5d%c", &options.screenWidth, &options.screenHeight, &extra);
    const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    if (read != 2 || !fits(options.screenWidth) || !fits(options.screenHeight))
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each {} to {}", kSmallestSide, kLargestSide));
}

}  // namespace

void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options) {
    using engine::Application;
    commandLine.set_version_flag("--version",
                                 fmt::format("{} {}", Application::ProductName(), Application::VersionText()));
    commandLine.add_option("--data", options.dataFolder, "The player's data folder")->type_name("DIR");
    const auto readSize = [&options](const std::string& text) { ReadSize(text, options.engine); };
    commandLine.add_option_function<std::string>("--size", readSize, "The logical screen (1080x1920)")
        ->type_name("WxH");
    commandLine.add_flag("--dev", options.engine.developerMode, "Developer mode");
    commandLine
        .add_option("--opened-from-notification", options.openedFromNotification,
                    "Starts as if the player had tapped the notification with that id, which must be on show")
        ->type_name("ID")
        ->check(CLI::PositiveNumber);
}

std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv) {
    commandLine.failure_message(CLI::FailureMessage::help);
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for --help and --version too: exit prints their text and gives 0, while its
        // various error codes become 2.
        return commandLine.exit(error) == 0 ? 0 : kUsageExitCode;
    }
}

}  // namespace app
