#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "playtest/player.h"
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

// The playtest program as a process of its own: for restarts, kills and a second device.
class ProcessPlayer : public Player {
public:
    explicit ProcessPlayer(const std::filesystem::path& dataFolder, std::vector<std::string> options = {});
    ~ProcessPlayer() override;

    Json Try(const std::string& line) override;
    int Quit();  // the ordinary way, which saves; gives the exit code
    void Kill();

private:
    int _process = 0;
    int _commands = -1;
    std::FILE* _answers = nullptr;
};

}  // namespace support
