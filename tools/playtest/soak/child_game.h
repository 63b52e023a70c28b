#pragma once

#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "playtest/player.h"

namespace playtest {

// The game quit by itself, as the quit popup's Yes makes it.
class GameEnded : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The playtest program as a process of its own on a data folder: a second device, or a start after a kill.
class ChildGame : public Player {
public:
    // Its log goes to that file, or without one to this process's standard error.
    ChildGame(const std::filesystem::path& program, const std::filesystem::path& dataFolder,
              std::vector<std::string> options, const std::filesystem::path& log = {});
    ~ChildGame() override;
    ChildGame(const ChildGame&) = delete;
    ChildGame& operator=(const ChildGame&) = delete;

    Json Try(const std::string& line) override;
    // Sends a line and does not wait for its answer, as before a kill.
    void Send(const std::string& line);
    int Quit();  // the ordinary way, which saves; gives the exit code
    void Kill();
    bool IsRunning() const { return _process != 0; }

private:
    int _process = 0;
    int _commands = -1;
    std::FILE* _answers = nullptr;
};

}  // namespace playtest
