#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace engine {

// One finger and a keyboard, as they stand in this frame. Keys have lower-case names: "escape" (the back key),
// "space", "left shift", "backspace", "return", "f1", "r", "1".
class Input {
public:
    static Vec2 PointerPosition();  // logical pixels, origin bottom-left; where it was last when it is up
    static bool WasPointerPressed();
    // When a frame has both, the release came first: it ended the press of an earlier frame.
    static bool WasPointerReleased();
    static Vec2 ReleasePosition();

    // Every key that the game reads; a key that it begins to read is added here.
    static std::span<const std::string_view> KeyNames();
    static bool IsKeyHeld(std::string_view key);
    static bool WasKeyPressed(std::string_view key);
    static const std::string& TypedText();  // UTF-8

    // A testing key: counts only in developer mode, and never while a text field has the focus.
    static bool WasDeveloperKeyPressed(std::string_view key);
    static bool AreDeveloperKeysOn();
    static bool IsTextFocused();
    static void SetTextFocused(bool focused);

    // Full-screen views from outside the game (an ad, a form) take the keys for themselves while they are up.
    static void SetKeysCaptured(bool captured);
    static bool WasCapturedKeyPressed(std::string_view key);

    // For the host. What it feeds shows in the next frame; a press and its release never share a frame.
    static void FeedPointerDown(Vec2 position);
    static void FeedPointerMove(Vec2 position);
    static void FeedPointerUp(Vec2 position);
    static void FeedKey(std::string_view key, bool down);
    static void FeedText(std::string_view text);
    static void BeginFrame();
    static void Reset();
};

}  // namespace engine
