/*
 * Turns input events that arrive at any time into one steady snapshot per frame. The Feed methods
 * only queue; BeginFrame moves queued events into the state that the queries read, and leaves some
 * waiting when one frame cannot show them all. Key queries also depend on the capture flag, which
 * is kept twice: as it is set now and as it stood when the frame began.
 */
#include "engine/core/input.h"

#include <array>
#include <deque>
#include <set>
#include <utility>

#include "engine/core/application.h"

namespace engine {
namespace {

using Keys = std::set<std::string, std::less<>>;

constexpr std::array<std::string_view, 14> kKeyNames{
    "escape",     "space", "return", "backspace",                                // for everyone
    "left shift", "f1",    "b",      "r",         "s", "1", "2", "3", "4", "5",  // for developers
};

enum class EPointerChange { Down, Move, Up };

struct PointerEvent {
    EPointerChange change;
    Vec2 position;
};

struct KeyEvent {
    std::string key;
    bool down;
};

struct InputState {
    std::deque<PointerEvent> pointerEvents;
    std::deque<KeyEvent> keyEvents;
    std::string fedText;

    Vec2 position{0};
    Vec2 releasePosition{0};
    bool pointerPressed = false;
    bool pointerReleased = false;
    bool pointerHeld = false;
    Keys held, pressed;
    std::string text;
    bool textFocused = false;
    bool keysCaptured = false;
    bool capturedInFrame = false;  // so the key that closes a view is not the game's too
} state;

// A frame ends at a press, so that its release comes in the next. A release and a new press may share one.
void TakePointerEvents() {
    state.pointerPressed = state.pointerReleased = false;
    // Down, Up gives a press in one frame and the release in the next; Up, Down gives both in one.
    // The pop runs before the loop's test, so the press itself leaves the queue.
    for (; !state.pointerEvents.empty() && !state.pointerPressed; state.pointerEvents.pop_front()) {
        const auto [change, position] = state.pointerEvents.front();
        // This move stays queued for the next frame, so it does not carry the pointer on from
        // where it was let go.
        if (change == EPointerChange::Move && state.pointerReleased) return;
        state.position = position;
        // A second down while held, or an up while not held, still sets the position but counts as
        // no press or release.
        if (change == EPointerChange::Down) state.pointerPressed = !std::exchange(state.pointerHeld, true);
        if (change == EPointerChange::Up && std::exchange(state.pointerHeld, false)) {
            state.pointerReleased = true;
            state.releasePosition = position;
        }
    }
}

void TakeKeyEvents() {
    state.pressed.clear();
    for (; !state.keyEvents.empty(); state.keyEvents.pop_front()) {
        const auto& [key, down] = state.keyEvents.front();
        // Stops at a second event of a key already pressed in this frame, so down and up of one
        // key take two frames. Events behind it wait too, which keeps their order.
        if (state.pressed.contains(key)) return;
        if (down) {
            state.held.insert(key);
            state.pressed.insert(key);
        } else {
            state.held.erase(key);
        }
    }
}

bool AreKeysCaptured() {
    return state.keysCaptured || state.capturedInFrame;
}

}  // namespace

Vec2 Input::PointerPosition() {
    return state.position;
}

bool Input::WasPointerPressed() {
    return state.pointerPressed;
}

bool Input::WasPointerReleased() {
    return state.pointerReleased;
}

Vec2 Input::ReleasePosition() {
    return state.releasePosition;
}

std::span<const std::string_view> Input::KeyNames() {
    return kKeyNames;
}

bool Input::IsKeyHeld(std::string_view key) {
    return !AreKeysCaptured() && state.held.contains(key);
}

bool Input::WasKeyPressed(std::string_view key) {
    return !AreKeysCaptured() && state.pressed.contains(key);
}

const std::string& Input::TypedText() {
    return state.text;
}

bool Input::WasDeveloperKeyPressed(std::string_view key) {
    return AreDeveloperKeysOn() && WasKeyPressed(key);
}

bool Input::AreDeveloperKeysOn() {
    return Application::IsDeveloperMode() && !state.textFocused;
}

bool Input::IsTextFocused() {
    return state.textFocused;
}

void Input::SetTextFocused(bool focused) {
    state.textFocused = focused;
}

void Input::SetKeysCaptured(bool captured) {
    state.keysCaptured = captured;
}

bool Input::WasCapturedKeyPressed(std::string_view key) {
    // Uses the flag from the frame's start, so the key press that opened a view is not also read
    // as one inside it.
    return state.capturedInFrame && state.pressed.contains(key);
}

void Input::FeedPointerDown(Vec2 position) {
    state.pointerEvents.push_back({EPointerChange::Down, position});
}

void Input::FeedPointerMove(Vec2 position) {
    state.pointerEvents.push_back({EPointerChange::Move, position});
}

void Input::FeedPointerUp(Vec2 position) {
    state.pointerEvents.push_back({EPointerChange::Up, position});
}

void Input::FeedKey(std::string_view key, bool down) {
    state.keyEvents.push_back({std::string(key), down});
}

void Input::FeedText(std::string_view text) {
    state.fedText += text;
}

void Input::BeginFrame() {
    TakePointerEvents();
    TakeKeyEvents();
    // If a view closes on "escape" and lifts the capture, this copy keeps the game's key queries
    // false until the next frame.
    state.capturedInFrame = state.keysCaptured;
    state.text = std::exchange(state.fedText, {});
    // Text typed during capture is dropped, not kept for later.
    if (state.keysCaptured) state.text.clear();
}

void Input::Reset() {
    state = {};
}

}  // namespace engine
