#include "engine/core/input.h"
#include "engine/core/time.h"
#include "playtest/session.h"

namespace playtest {
namespace {

using engine::Input;

const Command frames("frames", [](Session& session, Arguments& arguments) -> Json {
    const int count = arguments.Count();
    arguments.End();
    session.RunFrames(count);
    return {};
});

const Command wait("wait", [](Session& session, Arguments& arguments) -> Json {
    const double count = std::round(arguments.Number() * engine::Time::kFramesPerSecond);
    arguments.End();
    if (count < 0 || count > std::numeric_limits<int>::max()) throw Refusal("that is no time to wait");
    session.RunFrames(static_cast<int>(count));
    return {};
});

const Command tap("tap", [](Session& session, Arguments& arguments) -> Json {
    const engine::Vec2 point = arguments.Point();
    arguments.End();
    session.Tap(point);
    return {};
});

const Command press("press", [](Session& session, Arguments& arguments) -> Json {
    const engine::Vec2 point = arguments.Point();
    arguments.End();
    session.Press(point);
    return {};
});

const Command release("release", [](Session& session, Arguments& arguments) -> Json {
    arguments.End();
    session.Release();
    return {};
});

const Command key("key", [](Session& session, Arguments& arguments) -> Json {
    const std::string name = arguments.Rest();
    Input::FeedKey(name, true);
    Input::FeedKey(name, false);
    session.RunFrames(1);
    return {};
});

const Command type("type", [](Session& session, Arguments& arguments) -> Json {
    Input::FeedText(arguments.Rest());
    session.RunFrames(1);
    return {};
});

}  // namespace
}  // namespace playtest
