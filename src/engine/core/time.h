#pragma once

#include <cstdint>

#include "engine/core/date_time.h"

namespace engine {

// The engine's clocks. They move only with frames, or when the host says that time has passed, so a run replays.
class Time {
public:
    static constexpr int kFramesPerSecond = 60;
    static constexpr float kFrameSeconds = 1.0f / kFramesPerSecond;

    static int Frame();    // frames begun so far
    static float Delta();  // game seconds in this frame
    static float RealDelta() { return kFrameSeconds; }
    static double Now();      // game seconds since the start
    static double RealNow();  // real seconds since the start, the time in the background included
    static float Scale();
    static void SetScale(float scale);  // counts from the next frame on

    // For the host: the window, the playtest tool, a test.
    static void Reset();
    static void BeginFrame();
    static void SkipRealTime(double seconds);  // moves the real and the wall clock
    static void SetWallClock(DateTime now);
    static DateTime WallClock();  // UTC
};

}  // namespace engine
