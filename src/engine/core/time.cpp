/*
 * Computes game, real and wall time from counters that BeginFrame and SkipRealTime advance; no
 * system clock is read.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace engine {
namespace {

struct Clocks {
    int frame = 0;
    float scale = 1;
    float frameScale = 1;
    double gameFrames = 0;  // counted in frames, which add up exactly at scale 1
    double skippedSeconds = 0;
    DateTime wallClockAtStart;
} clocks;

}  // namespace

int Time::Frame() {
    return clocks.frame;
}

float Time::Delta() {
    return kFrameSeconds * clocks.frameScale;
}

double Time::Now() {
    return clocks.gameFrames / kFramesPerSecond;
}

double Time::RealNow() {
    return static_cast<double>(clocks.frame) / kFramesPerSecond + clocks.skippedSeconds;
}

float Time::Scale() {
    return clocks.scale;
}

void Time::SetScale(float scale) {
    clocks.scale = std::max(scale, 0.0f);
}

void Time::Reset() {
    clocks = {};
}

void Time::BeginFrame() {
    ++clocks.frame;
    // Fixed for the whole frame, so that Delta() and the step of Now() agree even if SetScale is
    // called in between. At scale 0.5, 60 frames add 30 here, half a game second.
    clocks.frameScale = clocks.scale;
    clocks.gameFrames += clocks.frameScale;
}

void Time::SkipRealTime(double seconds) {
    clocks.skippedSeconds += seconds;
}

void Time::SetWallClock(DateTime now) {
    // Keeps the time at the start: set to 12:00:10 when RealNow() is 10, it stores 12:00:00.
    clocks.wallClockAtStart = now.ToUtc() - FromSeconds(RealNow());
}

DateTime Time::WallClock() {
    return (clocks.wallClockAtStart + FromSeconds(RealNow())).WithKind(EDateTimeKind::Utc);
}

}  // namespace engine
