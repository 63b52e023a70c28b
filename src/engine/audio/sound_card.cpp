#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <thread>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_recipe.h"
#include "engine/audio/synthesiser.h"
#include "engine/core/shared_library.h"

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

// The mixer library, with all that it needs to play every kind of file, takes a start about 8 ms to load: it is opened
// with the sound card, after the first picture, and only the functions that the game calls are looked up.
struct MixerLibrary {
    SharedLibrary library{"libSDL2_mixer-2.0.so.0"};
    UPRIGHT_IMPORT(OpenAudioDevice, Mix_OpenAudioDevice);
    UPRIGHT_IMPORT(CloseAudio, Mix_CloseAudio);
    UPRIGHT_IMPORT(AllocateChannels, Mix_AllocateChannels);
    UPRIGHT_IMPORT(SetPostMix, Mix_SetPostMix);
    UPRIGHT_IMPORT(PlayChannelTimed, Mix_PlayChannelTimed);
    UPRIGHT_IMPORT(HaltChannel, Mix_HaltChannel);
    UPRIGHT_IMPORT(FadeOutChannel, Mix_FadeOutChannel);
    UPRIGHT_IMPORT(Volume, Mix_Volume);
    UPRIGHT_IMPORT(SetPanning, Mix_SetPanning);
    UPRIGHT_IMPORT(Pause, Mix_Pause);
    UPRIGHT_IMPORT(Resume, Mix_Resume);
};

// Throws std::runtime_error when the library is missing.
const MixerLibrary& Mixer() {
    static const MixerLibrary mixer;
    return mixer;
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

// Runs what it is given in order, on a thread of its own, and finishes it all before it ends.
class Worker {
public:
    Worker() : _thread([this] { Serve(); }) {}

    ~Worker() {
        {
            const std::lock_guard lock(_mutex);
            _ending = true;
        }
        _woken.notify_one();
        _thread.join();
    }

    Worker(const Worker&) = delete;

    void Post(std::function<void()> job) {
        {
            const std::lock_guard lock(_mutex);
            _jobs.push_back(std::move(job));
        }
        _woken.notify_one();
    }

private:
    void Serve() {
        std::unique_lock lock(_mutex);
        while (true) {
            _woken.wait(lock, [this] { return _ending || !_jobs.empty(); });
            if (_jobs.empty()) return;
            const std::function<void()> job = std::move(_jobs.front());
            _jobs.pop_front();
            lock.unlock();
            job();
            lock.lock();
        }
    }

    std::mutex _mutex;
    std::condition_variable _woken;
    std::deque<std::function<void()>> _jobs;
    bool _ending = false;
    std::thread _thread;  // last, so that it starts when the rest is ready
};

// The mixer library as an output. A sound is synthesised when it is first played, and kept. That happens on a thread
// of its own, which takes every command in turn, so that a long sound heard for the first time holds up no frame.
class SoundCard final : public IAudioOutput {
public:
    SoundCard() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) throw std::runtime_error(SDL_GetError());
        // A failure leaves the sound subsystem up, to end with the program: ending it now would wait out the
        // driver's watch for new devices, which checks ten times a second.
        if (_mix.OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0)
            throw std::runtime_error(SDL_GetError());
        _mix.AllocateChannels(kChannels);
        _mix.SetPostMix(Limit, nullptr);
        _worker.emplace();
    }

    ~SoundCard() override {
        _worker.reset();
        _mix.HaltChannel(-1);
        _mix.CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Start(int channel, const std::shared_ptr<const SoundRecipe>& sound, StereoGain gain) override {
        _worker->Post([this, channel, sound, gain] {
            Mix_Chunk& chunk = ChunkOf(sound);
            _mix.HaltChannel(channel);
            Pan(channel, gain);
            _mix.Volume(channel, MIX_MAX_VOLUME);  // a fade-out that was cut short leaves it lower
            _mix.PlayChannelTimed(channel, &chunk, sound->loop > 0 ? -1 : 0, -1);
        });
    }

    void SetGain(int channel, StereoGain gain) override {
        _worker->Post([this, channel, gain] { Pan(channel, gain); });
    }

    void Stop(int channel) override {
        _worker->Post([this, channel] { _mix.FadeOutChannel(channel, kFadeOutMilliseconds); });
    }

    void SetPaused(bool paused) override {
        _worker->Post([this, paused] { paused ? _mix.Pause(-1) : _mix.Resume(-1); });
    }

private:
    struct Clip {
        std::vector<float> stereo;
        Mix_Chunk chunk{};
    };

    void Pan(int channel, StereoGain gain) const {
        _mix.SetPanning(channel, static_cast<Uint8>(gain.left * 255), static_cast<Uint8>(gain.right * 255));
    }

    // On the worker's thread only.
    Mix_Chunk& ChunkOf(const std::shared_ptr<const SoundRecipe>& sound) {
        Clip& clip = _clips[sound];
        if (!clip.stereo.empty()) return clip.chunk;
        for (const float sample : Synthesise(*sound)) clip.stereo.insert(clip.stereo.end(), 2, sample);
        clip.stereo.shrink_to_fit();
        const auto bytes = static_cast<Uint32>(clip.stereo.size() * sizeof(float));
        return clip.chunk = {0, reinterpret_cast<Uint8*>(clip.stereo.data()), bytes, MIX_MAX_VOLUME};
    }

    const MixerLibrary& _mix = Mixer();
    std::map<std::shared_ptr<const SoundRecipe>, Clip> _clips;
    std::optional<Worker> _worker;  // started once the device is open, and ended before it closes
};

}  // namespace

std::unique_ptr<IAudioOutput> OpenSoundCard() {
    const QuietStandardError quiet;
    return std::make_unique<SoundCard>();
}

}  // namespace engine
