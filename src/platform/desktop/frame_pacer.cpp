#include "platform/desktop/frame_pacer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"

namespace platform {
namespace {

constexpr double kFramesPerSecond = engine::Time::kFramesPerSecond;

// A lone frame may run this much early, so that a display's own beat, which wavers, gets one frame every time
// instead of none and then two.
constexpr double kLeeway = 0.2;  // frames

}  // namespace

FramePacer::Due FramePacer::Advance(double seconds) {
    _owed += seconds * kFramesPerSecond;
    const double whole = _owed >= 1 ? std::floor(_owed) : _owed >= 1 - kLeeway ? 1 : 0;
    _owed -= whole;
    const double frames = std::min<double>(whole, kMostFramesAtOnce);
    return {static_cast<int>(frames), (whole - frames) / kFramesPerSecond};
}

double FramePacer::SecondsUntil(int frames) const {
    return std::max(frames - _owed, 0.0) / kFramesPerSecond;
}

}  // namespace platform
