#pragma once

namespace platform {

// Turns real time into whole game frames.
class FramePacer {
public:
    static constexpr int kMostFramesAtOnce = 5;

    struct Due {
        int frames;
        double lostSeconds;  // what a stall cost beyond the frames that catch up
    };

    Due Advance(double seconds);
    // How long to sleep until that many more frames are due.
    double SecondsUntil(int frames) const;

private:
    double _owed = 0;  // frames; slightly below 0 after one ran early
};

}  // namespace platform
