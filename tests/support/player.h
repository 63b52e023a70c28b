#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "playtest/player.h"
#include "playtest/soak/child_game.h"
#include "support/engine_test.h"

namespace support {

using engine::Json;
using playtest::Player;

// The game in the test's own process, where the test can also reach its objects and services. The game's run state
// is process-wide, so a test has at most one, and CTest gives each test a process.
class LocalPlayer : public Player {
public:
    // Without a data folder it gets a temporary one.
    explicit LocalPlayer(app::LaunchOptions options = {});
    Json Try(const std::string& line) override { return _session->Execute(line); }

    template <class T>
    T& Get() {
        return engine::Engine::CurrentScene().CurrentScope().Get<T>();
    }

    ErrorWatch errors;

private:
    std::unique_ptr<playtest::Session> _session;
};

// The playtest program as a process of its own: for restarts, kills and a second device. It has to quit well.
class ProcessPlayer : public playtest::ChildGame {
public:
    explicit ProcessPlayer(const std::filesystem::path& dataFolder, std::vector<std::string> options = {});
    ~ProcessPlayer() override;
};

}  // namespace support
