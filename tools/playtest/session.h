#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/game.h"
#include "engine/scene/asset_node.h"
#include "playtest/temporary_folder.h"

namespace playtest {

using engine::Json;

// A command that cannot be carried out. Throw it before anything has changed.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The words after a command's name. What is missing or malformed is refused.
class Arguments {
public:
    explicit Arguments(std::string_view text) : _rest(text) {}

    bool IsEmpty();
    std::string Word();
    double Number();
    int Count();  // a whole number, 0 or more
    engine::Vec2 Point();
    std::string Rest();  // the rest of the line, blanks included
    void End();          // refuses when words are left

private:
    std::string_view _rest;
};

// One run of the game without a window, driven by command lines.
class Session {
public:
    // Without a data folder it gets a temporary one.
    explicit Session(const app::LaunchOptions& options);

    // Never throws: {"ok": true, ...} or {"ok": false, "error": ...}.
    Json Execute(std::string_view line);
    // For commands that build on others: throws a Refusal in place of a failure.
    Json Do(std::string_view line);

    void RunFrames(int count);
    void Tap(engine::Vec2 point);  // one frame; the finger lifts in the next
    // A finger put down for one frame and left there while frames run, until `Release` lifts it in one more.
    void Press(engine::Vec2 point);
    void Release();
    // Taps and drags bring a finger of their own.
    void RefuseWhileFingerDown() const;
    const app::LaunchOptions& Options() const { return _options; }

    engine::Event<> AfterFrame;

private:
    app::LaunchOptions WithDataFolder(app::LaunchOptions options);

    std::optional<TemporaryFolder> _temporaryFolder;
    std::optional<engine::Vec2> _heldFinger;
    app::LaunchOptions _options;
    app::Game _game;
};

// Adds a command to the tool, with the words that follow its name as `help` shows them. Its handler answers with the
// members beside "ok", or with nothing:
//
//     const Command frames("frames", "N", [](Session& session, Arguments& arguments) -> Json { ... });
//
// What a command keeps between calls is an engine::System of its own.
class Command {
public:
    using Handler = Json (*)(Session&, Arguments&);
    Command(std::string_view name, std::string_view words, Handler handler);
};

// Adds a batch job, as in `playtest prove`. It makes its own sessions and returns the exit code.
class Job {
public:
    using Handler = int (*)(const app::LaunchOptions&, Arguments&);
    Job(std::string_view name, Handler handler);
    static Handler Find(std::string_view name);
};

// Runs for each new session, before its first frame.
class AtStart {
public:
    explicit AtStart(void (*handler)(Session&));
};

}  // namespace playtest
