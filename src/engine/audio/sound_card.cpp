#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <span>
#include <stdexcept>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_recipe.h"
#include "engine/audio/synthesiser.h"

namespace engine {
namespace {

constexpr int kBufferFrames = 512;  // 12 ms
constexpr int kFadeOutMilliseconds = 40;

// Rounds off the peaks of many sounds at once, which would otherwise clip. It runs on the audio thread.
void Limit(void*, Uint8* stream, int bytes) {
    constexpr float kKnee = 0.7f;
    for (float& sample : std::span(reinterpret_cast<float*>(stream), bytes / sizeof(float))) {
        const float over = std::abs(sample) - kKnee;
        if (over > 0) sample = std::copysign(kKnee + (0.98f - kKnee) * std::tanh(over / (0.98f - kKnee)), sample);
    }
}

// Drops what is written to standard error while it lives. Sound drivers print a page for a card that they do not find.
class QuietStandardError {
public:
    QuietStandardError() {
        const int nowhere = open("/dev/null", O_WRONLY);
        if (nowhere < 0) return;
        if (_saved >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~QuietStandardError() {
        if (_saved < 0) return;
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }
    QuietStandardError(const QuietStandardError&) = delete;

private:
    int _saved = dup(STDERR_FILENO);
};

// The mixer library as an output. A sound is synthesised when it is first played, and kept.
class SoundCard final : public IAudioOutput {
public:
    SoundCard() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
            const std::string reason = Mix_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            throw std::runtime_error(reason);
        }
        Mix_AllocateChannels(kChannels);
        Mix_SetPostMix(Limit, nullptr);
    }

    ~SoundCard() override {
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Start(int channel, const std::shared_ptr<const SoundRecipe>& sound, StereoGain gain) override {
        Mix_Chunk& chunk = ChunkOf(sound);
        Mix_HaltChannel(channel);
        SetGain(channel, gain);
        Mix_Volume(channel, MIX_MAX_VOLUME);  // a fade-out that was cut short leaves it lower
        Mix_PlayChannel(channel, &chunk, sound->loop > 0 ? -1 : 0);
    }

    void SetGain(int channel, StereoGain gain) override {
        Mix_SetPanning(channel, static_cast<Uint8>(gain.left * 255), static_cast<Uint8>(gain.right * 255));
    }

    void Stop(int channel) override { Mix_FadeOutChannel(channel, kFadeOutMilliseconds); }
    void SetPaused(bool paused) override { paused ? Mix_Pause(-1) : Mix_Resume(-1); }

private:
    struct Clip {
        std::vector<float> stereo;
        Mix_Chunk chunk{};
    };

    Mix_Chunk& ChunkOf(const std::shared_ptr<const SoundRecipe>& sound) {
        Clip& clip = _clips[sound];
        if (!clip.stereo.empty()) return clip.chunk;
        for (const float sample : Synthesise(*sound)) clip.stereo.insert(clip.stereo.end(), 2, sample);
        clip.stereo.shrink_to_fit();
        const auto bytes = static_cast<Uint32>(clip.stereo.size() * sizeof(float));
        return clip.chunk = {0, reinterpret_cast<Uint8*>(clip.stereo.data()), bytes, MIX_MAX_VOLUME};
    }

    std::map<std::shared_ptr<const SoundRecipe>, Clip> _clips;
};

}  // namespace

std::unique_ptr<IAudioOutput> OpenSoundCard() {
    const QuietStandardError quiet;
    return std::make_unique<SoundCard>();
}

}  // namespace engine
