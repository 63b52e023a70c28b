/*
 * Builds a scripted player's waits, clicks and lookups on Try, which sends one command line and
 * gives its JSON answer. Do turns a refusal into an exception, while WaitUntil looks at the game
 * and runs a few frames in turn until a condition holds.
 */
#include "playtest/player.h"

#include "engine/core/time.h"

namespace playtest {
namespace {

constexpr int kFramesBetweenLooks = 3;

}  // namespace

Json Player::Do(const std::string& line) {
    Json answer = Try(line);
    if (answer["ok"] != true) throw std::runtime_error(fmt::format("{}: {}", line, answer["error"].dump()));
    return answer;
}

void Player::Wait(double seconds) {
    Do(fmt::format("wait {}", seconds));
}

void Player::WaitUntil(const std::function<bool()>& condition, double limitSeconds) {
    // The condition is asked before any frame is run, so one that already holds costs no game
    // time. The limit counts game frames, not real time.
    for (int frames = 0; !condition(); frames += kFramesBetweenLooks) {
        if (frames > limitSeconds * engine::Time::kFramesPerSecond)
            throw std::runtime_error(fmt::format("waited in vain at {}\n{}", Try("state").dump(), Try("ui").dump()));
        Do(fmt::format("frames {}", kFramesBetweenLooks));
    }
}

void Player::Click(const std::string& control) {
    try {
        // A refusal only means "not yet" here, hence Try. The first accepted click ends the wait,
        // so the control is clicked once.
        WaitUntil([&] { return Try("click " + control)["ok"] == true; });
    } catch (const std::runtime_error& failure) {
        throw std::runtime_error(fmt::format("click {}: {}", control, failure.what()));
    }
}

bool Player::Sees(const std::string& nameOrText) {
    const Json ui = Do("ui");
    const auto matches = [&](const Json& each) { return each["name"] == nameOrText || each["text"] == nameOrText; };
    return std::ranges::any_of(ui["texts"], matches) || std::ranges::any_of(ui["controls"], matches);
}

std::string Player::TextOf(const std::string& name) {
    const Json ui = Do("ui");
    for (const Json& each : ui["texts"])
        if (each["name"] == name) return each["text"];
    return "";
}

void Player::ReachMenu() {
    WaitUntil(
        [this] {
            // These are clicked again at each look; a refusal, as when the button is not shown, is
            // ignored.
            Try("click _acceptButton");
            Try("click consentAllBtn");
            Json state = State();
            return state["flow"] == "MainMenu" && state["overlays"].empty();
        },
        60);
    Wait(0.5);
}

}  // namespace playtest
