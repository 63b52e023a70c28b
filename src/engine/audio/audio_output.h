#pragma once

#include <memory>

namespace engine {

struct SoundRecipe;

// How loud a voice is in each ear, 0..1.
struct StereoGain {
    float left = 1;
    float right = 1;

    bool operator==(const StereoGain&) const = default;
};

// Where sounds become audible. Audio decides what plays on which channel.
class IAudioOutput {
public:
    static constexpr int kChannels = 24;

    virtual ~IAudioOutput() = default;
    // In the place of whatever the channel was playing.
    virtual void Start(int channel, const std::shared_ptr<const SoundRecipe>& sound, StereoGain gain) = 0;
    virtual void SetGain(int channel, StereoGain gain) = 0;
    virtual void Stop(int channel) = 0;
    virtual void SetPaused(bool paused) = 0;
};

// Throws std::runtime_error when there is none to be had.
std::unique_ptr<IAudioOutput> OpenSoundCard();

}  // namespace engine
