#pragma once

#include <optional>

#include "app/game.h"

namespace CLI {
class App;
}

namespace app {

// The options that the game and the playtest tool share: --data, --size, --dev and --version.
void AddLaunchOptions(CLI::App& commandLine, LaunchOptions& options);

// The exit code, when the program should end here: 0 after --help or --version, 2 with the usage after a bad option.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv);

}  // namespace app
