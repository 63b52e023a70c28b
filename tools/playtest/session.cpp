/*
 * Turns lines of text into actions on a running game and answers each in JSON. Commands, jobs and
 * start hooks enter one catalogue as their static objects are constructed. A session builds its
 * game, runs the hooks, then looks up the first word of each line and lets that handler read the
 * rest through Arguments. An exception derived from std::exception becomes an answer with "ok"
 * false.
 */
#include "playtest/session.h"

#include <cmath>
#include <map>

#include "engine/core/input.h"
#include "engine/core/numbers.h"

namespace playtest {
namespace {

constexpr std::string_view kBlanks = " \t\r";

struct Listed {
    Command::Handler handler;
    std::string_view words;
};

// The keys are views, so a registered name must outlive the catalogue, as a string literal does.
struct Catalogue {
    std::map<std::string_view, Listed> commands;
    std::map<std::string_view, Job::Handler> jobs;
    std::vector<void (*)(Session&)> starters;
};

Catalogue& TheCatalogue() {
    // Built on first use, because static objects in other source files may register before this
    // file's own globals are constructed.
    static Catalogue catalogue;
    return catalogue;
}

}  // namespace

bool Arguments::IsEmpty() {
    // With only blanks left the search gives npos; the minimum cuts that to the length, as
    // remove_prefix must not go past the end.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(kBlanks), _rest.size()));
    return _rest.empty();
}

std::string Arguments::Word() {
    if (IsEmpty()) throw Refusal("a word is missing");
    const std::string_view word = _rest.substr(0, _rest.find_first_of(kBlanks));
    _rest.remove_prefix(word.size());
    return std::string(word);
}

double Arguments::Number() {
    const std::string word = Word();
    const std::optional<double> number = engine::ParseNumber<double>(word);
    // The negated comparison refuses NaN too, which a plain `>= 1e12` would let through.
    if (!number || !(std::abs(*number) < 1e12)) throw Refusal(fmt::format("\"{}\" is not a number", word));
    return *number;
}

int Arguments::Count() {
    const std::string word = Word();
    const std::optional<int> count = engine::ParseNumber<int>(word);
    if (!count || *count < 0) throw Refusal(fmt::format("\"{}\" is not a count", word));
    return *count;
}

engine::Vec2 Arguments::Point() {
    const double x = Number();
    return {x, Number()};
}

std::string Arguments::Rest() {
    if (IsEmpty()) throw Refusal("a text is missing");
    return std::string(std::exchange(_rest, {}));
}

void Arguments::End() {
    if (!IsEmpty()) throw Refusal(fmt::format("\"{}\" is too much", _rest));
}

Session::Session(const app::LaunchOptions& options) : _options(WithDataFolder(options)), _game(_options) {
    for (const auto start : TheCatalogue().starters) start(*this);
}

app::LaunchOptions Session::WithDataFolder(app::LaunchOptions options) {
    // Runs while _options is being initialised, so _temporaryFolder must be declared before
    // _options.
    if (options.dataFolder.empty()) options.dataFolder = _temporaryFolder.emplace().Path();
    return options;
}

Json Session::Execute(std::string_view line) {
    try {
        return Do(line);
    } catch (const std::exception& failure) {
        return {{"ok", false}, {"error", failure.what()}};
    }
}

Json Session::Do(std::string_view line) {
    Arguments arguments(line);
    const std::string name = arguments.Word();
    const auto command = TheCatalogue().commands.find(name);
    if (command == TheCatalogue().commands.end()) throw Refusal(fmt::format("there is no command \"{}\"", name));
    Json answer = {{"ok", true}};
    // A handler that returns null adds nothing, and the answer is just {"ok": true}.
    if (const Json members = command->second.handler(*this, arguments); !members.is_null()) answer.update(members);
    return answer;
}

void Session::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        _game.RunFrame();
        AfterFrame.Raise();
    }
}

void Session::RefuseWhileFingerDown() const {
    if (_heldFinger) throw Refusal("a finger is already down");
}

void Session::Tap(engine::Vec2 point) {
    // Down and up are both fed before the one frame runs.
    RefuseWhileFingerDown();
    engine::Input::FeedPointerDown(point);
    engine::Input::FeedPointerUp(point);
    RunFrames(1);
}

void Session::Press(engine::Vec2 point) {
    RefuseWhileFingerDown();
    engine::Input::FeedPointerDown(*(_heldFinger = point));
    RunFrames(1);
}

void Session::Release() {
    if (!_heldFinger) throw Refusal("no finger is down");
    // Lifts the finger at the point where Press put it down, and clears it so that Tap and Press
    // are allowed again.
    engine::Input::FeedPointerUp(*std::exchange(_heldFinger, std::nullopt));
    RunFrames(1);
}

Command::Command(std::string_view name, std::string_view words, Handler handler) {
    // emplace keeps the first entry when a name is registered twice.
    TheCatalogue().commands.emplace(name, Listed{handler, words});
}

Job::Job(std::string_view name, Handler handler) {
    TheCatalogue().jobs.emplace(name, handler);
}

Job::Handler Job::Find(std::string_view name) {
    const auto found = TheCatalogue().jobs.find(name);
    return found == TheCatalogue().jobs.end() ? nullptr : found->second;
}

AtStart::AtStart(void (*handler)(Session&)) {
    TheCatalogue().starters.push_back(handler);
}

namespace {

const Command help("help", "", [](Session&, Arguments& arguments) -> Json {
    arguments.End();
    Json commands = Json::object();
    for (const auto& [name, listed] : TheCatalogue().commands) commands[name] = listed.words;
    return {{"commands", commands}};
});

}  // namespace
}  // namespace playtest
