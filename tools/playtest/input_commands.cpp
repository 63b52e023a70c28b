/*
 * Registers the commands that let time pass and feed touches, keys and text to the game. The
 * handlers read their arguments first and then act on the session, so a refused line leaves the
 * game as it was. Keys and text are queued with Input and need a frame run afterwards for the game
 * to see them; the touch commands leave that to the session.
 */
#include <fmt/ranges.h>

#include <algorithm>
#include <cctype>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using engine::Input;

const Command frames("frames", "N", [](Session& session, Arguments& arguments) -> Json {
    const int count = arguments.Count();
    arguments.End();
    session.RunFrames(count);
    return {};
});

const Command wait("wait", "SECONDS", [](Session& session, Arguments& arguments) -> Json {
    const double count = std::round(arguments.Number() * engine::Time::kFramesPerSecond);
    arguments.End();
    // Checked while still a double, since casting a value outside the range of int is undefined.
    if (count < 0 || count > std::numeric_limits<int>::max()) throw Refusal("that is no time to wait");
    session.RunFrames(static_cast<int>(count));
    return {};
});

const Command tap("tap", "X Y", [](Session& session, Arguments& arguments) -> Json {
    const engine::Vec2 point = arguments.Point();
    arguments.End();
    session.Tap(point);
    return {};
});

const Command press("press", "X Y", [](Session& session, Arguments& arguments) -> Json {
    const engine::Vec2 point = arguments.Point();
    arguments.End();
    session.Press(point);
    return {};
});

const Command release("release", "", [](Session& session, Arguments& arguments) -> Json {
    arguments.End();
    session.Release();
    return {};
});

// Names go in any case, as the window's keys do: "Escape" is the back key too.
std::string KnownKeyName(std::string_view written) {
    // For a name of blanks alone, find_last_not_of gives npos, npos + 1 wraps to 0 and the name
    // becomes empty.
    std::string name(written.substr(0, written.find_last_not_of(" \t\r") + 1));
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    if (std::ranges::find(Input::KeyNames(), name) == Input::KeyNames().end())
        throw Refusal(
            fmt::format("there is no key \"{}\"; the keys are {}", written, fmt::join(Input::KeyNames(), ", ")));
    return name;
}

const Command key("key", "NAME", [](Session& session, Arguments& arguments) -> Json {
    const std::string name = KnownKeyName(arguments.Rest());
    // Down and up are both fed before the one frame, so the key is not left held for later
    // commands.
    Input::FeedKey(name, true);
    Input::FeedKey(name, false);
    session.RunFrames(1);
    return {};
});

const Command type("type", "TEXT", [](Session& session, Arguments& arguments) -> Json {
    Input::FeedText(arguments.Rest());
    session.RunFrames(1);
    return {};
});

}  // namespace
}  // namespace playtest
