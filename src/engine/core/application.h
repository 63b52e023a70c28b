#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

// The logical screen, in pixels.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    static Rect SafeArea();

    static void SetSize(int width, int height);  // the safe area becomes all of it
    static void SetSafeArea(Rect area);
};

// The running program as its host sees it.
class Application {
public:
    static std::string_view ProductName();
    static std::string_view VersionText();

    static bool IsDeveloperMode();
    static int TargetFrameRate();  // how often the window draws; a game frame is always 1/60 s
    static void SetTargetFrameRate(int framesPerSecond);

    static Event<bool>& OnFocus();  // true: regained
    static Event<bool>& OnPause();  // true: gone to the background
    static Event<>& OnQuit();       // the last chance to save

    // Asks the host to end the program after this frame.
    static void Quit();
    static bool IsQuitRequested();

    // For the host.
    static void Reset(bool developerMode);
    static void SetInBackground(bool inBackground);  // reports focus, then pause
};

}  // namespace engine
