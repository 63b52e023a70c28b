#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "playtest/session.h"
#include "support/engine_test.h"

namespace support {

using engine::Json;

// Plays the whole game through the playtest commands.
class Player {
public:
    virtual ~Player() = default;

    // The answer, refused or not.
    virtual Json Try(const std::string& line) = 0;
    // The answer; a refusal ends the test.
    Json Do(const std::string& line);

    Json State() { return Do("state"); }
    Json Record() { return Do("record")["record"]; }
    void Wait(double seconds);
    // Runs frames until the condition holds; ends the test when it never does.
    void WaitUntil(const std::function<bool()>& condition, double limitSeconds = 20);
    // Waits until the control can be clicked, and clicks it.
    void Click(const std::string& control);
    // Whether a visible text or control has that object name or text.
    bool Sees(const std::string& nameOrText);
    // Runs the start-up to its end, accepting the terms when they are shown.
    void ReachMenu();
};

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
