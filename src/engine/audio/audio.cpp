/*
 * Maps named sound groups to a fixed set of voices, one for each output channel, and keeps their
 * ages and gains whether or not anything is audible. The static Audio calls go through TheMixer()
 * to one shared Mixer, which holds the voices, the output and the volume settings. Play loads the
 * recipe, takes a voice, works out its gain and starts it on the output; the Sound phase then ages
 * the playing voices, ends them or sends changed gains. The output may be null at any time, so its
 * uses are guarded and the voices carry on without it.
 */
#include "engine/audio/audio.h"

#include <array>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_recipe.h"
#include "engine/core/application.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// Metres from the camera, across the play plane.
constexpr float kFullVolumeWithin = 3.5f;
constexpr float kSilentBeyond = 13;
// At the widest pan the far ear keeps 0.4 of the level: a source 3.5 m or more to the right has a
// pan of 0.6, so left is 1 - 0.6 = 0.4 and right is held at 1.
constexpr float kWidestPan = 0.6f;

struct Voice {
    bool IsPlaying() const { return sound != nullptr; }

    Asset<const SoundRecipe> sound;
    std::string group;
    float volume = 1;
    std::optional<Ref<const SceneObject>> source;
    float length = 0;  // seconds
    float age = 0;     // seconds
    StereoGain placement;
    StereoGain gain;
};

// Squares the nearness so that loudness drops quickly at first: at 8.25 m, halfway between 3.5 and
// 13, nearness is 0.5 and the gain 0.25. Without a main camera the result is full gain in both
// ears.
StereoGain PlacementOf(const SceneObject& source) {
    const Camera* const listener = Camera::Main();
    if (!listener) return {};
    const Vec2 offset = source.Position() - listener->Object().Position();
    const float nearness = InverseLerp(kSilentBeyond, kFullVolumeWithin, glm::length(offset));
    const float pan = std::clamp(offset.x / kFullVolumeWithin, -1.0f, 1.0f) * kWidestPan;
    return {nearness * nearness * std::min(1 - pan, 1.0f), nearness * nearness * std::min(1 + pan, 1.0f)};
}

// The result is null for an empty name, which is not looked up, and when the load inside Guarded
// fails; Play takes null as nothing to do.
Asset<const SoundRecipe> FindSound(std::string_view group) {
    Asset<const SoundRecipe> sound;
    if (!group.empty()) Guarded([&] { sound = Assets::Load<SoundRecipe>(fmt::format("sounds/{}", group)); });
    return sound;
}

// Keeps a voice per channel by the engine's frames, so that the game behaves alike with and without an output.
class Mixer : public System {
public:
    Mixer() {
        Application::OnPause().Subscribe(this, [this](bool paused) {
            if (output) output->SetPaused(paused);
        });
    }

    void Run(EPhase phase) override {
        if (phase != EPhase::Sound) return;
        for (Voice& voice : voices)
            if (voice.IsPlaying()) Advance(voice);
    }

    // A sound that comes within its recipe's gap starts no voice but is still reported through the
    // event. The group in that report is a view of the caller's text, so a subscriber that keeps
    // it needs its own copy.
    void Play(std::string_view group, float volume, std::optional<Ref<const SceneObject>> source) {
        const Asset<const SoundRecipe> sound = FindSound(group);
        if (!sound) return;
        if (!IsTooSoon(*sound)) {
            Voice& voice = TakeVoice(*sound);
            voice = {sound, std::string(group), Clamp01(volume), source, sound->Length()};
            // The maker is emptied before it is called, so one that returns null is not tried
            // again with the next sound. This has to come before GainOf, which places a source
            // only when there is an output.
            if (!output && makeOutput) output = std::exchange(makeOutput, {})();
            voice.gain = GainOf(voice);
            if (output) output->Start(ChannelOf(voice), sound, voice.gain);
        }
        // The reported volume leaves out distance: a volume of 0.5 under a master volume of 0.4
        // gives 0.2 wherever the source is.
        played.RaiseGuarded({group, Clamp01(volume) * Level(), source.has_value()});
    }

    template <class Test>
    void StopIf(Test test) {
        for (Voice& voice : voices)
            if (voice.IsPlaying() && test(voice)) Stop(voice);
    }

    // At once rather than in the next frame: an ad may stop the frames.
    void RefreshGains() {
        for (Voice& voice : voices)
            if (voice.IsPlaying()) RefreshGain(voice);
    }

    // A voice's index is its channel number, which ChannelOf works out from its address, so voices
    // must be passed by reference and stay in this array.
    std::array<Voice, IAudioOutput::kChannels> voices;
    std::unique_ptr<IAudioOutput> output;
    std::function<std::unique_ptr<IAudioOutput>()> makeOutput;  // when the first sound plays
    Event<const PlayedSound&> played;
    float masterVolume = 1;
    bool muted = false;

private:
    float Level() const { return muted ? 0 : masterVolume; }
    int ChannelOf(const Voice& voice) const { return static_cast<int>(&voice - voices.data()); }

    // Only voices that still hold the recipe count, so a gap has no effect once the earlier sound
    // has ended or been stopped. With a gap of 0.05, a repeat at age 0.03 is dropped and one at
    // 0.05 is heard.
    bool IsTooSoon(const SoundRecipe& sound) const {
        return std::ranges::any_of(voices,
                                   [&](const Voice& v) { return v.sound.get() == &sound && v.age < sound.gap; });
    }

    template <class Test>
    Voice& Oldest(Test test) {
        // Voices that fail the test score -1, below the age of a real match. If none passes, they
        // tie and the first voice is returned.
        return *std::ranges::max_element(voices, {}, [&](const Voice& voice) { return test(voice) ? voice.age : -1; });
    }

    // Channels are taken in turn, which leaves a stopped one the time to fade out.
    Voice& TakeVoice(const SoundRecipe& sound) {
        const auto isSame = [&](const Voice& voice) { return voice.sound.get() == &sound; };
        // With three voices allowed, a fourth play ends the oldest of the three. Validation asks
        // for at least one voice, so when this condition holds there is a match for Oldest to
        // find.
        if (std::ranges::count_if(voices, isSame) >= sound.voices) Stop(Oldest(isSame));
        for (size_t tried = 0; tried < voices.size(); ++tried) {
            _lastTaken = (_lastTaken + 1) % voices.size();
            if (!voices[_lastTaken].IsPlaying()) return voices[_lastTaken];
        }
        // Reached only when all channels are busy, so each voice has a sound to look at. The
        // oldest one that does not loop is given up; if all of them loop, the first voice goes. It
        // is not stopped here, because Start replaces what the channel was playing.
        return Oldest([](const Voice& voice) { return voice.sound->loop <= 0; });
    }

    // A sound that plays once is cleared by its age, with no Stop sent to the output, and runs to
    // its end even if its source goes. A loop ignores its age and is stopped when a source it was
    // given is gone or inactive.
    void Advance(Voice& voice) {
        voice.age += Time::RealDelta();
        const bool loops = voice.sound->loop > 0;
        if (!loops && voice.age >= voice.length)
            voice = {};
        else if (loops && voice.source && !(*voice.source && (*voice.source)->IsActive()))
            Stop(voice);
        else
            RefreshGain(voice);
    }

    // A voice whose source is gone stays where that was last.
    StereoGain GainOf(Voice& voice) const {
        if (output && voice.source && *voice.source) voice.placement = PlacementOf(**voice.source);
        const float level = voice.volume * Level();
        return {voice.placement.left * level, voice.placement.right * level};
    }

    void RefreshGain(Voice& voice) {
        const StereoGain gain = GainOf(voice);
        // The exchange stores the new gain and compares the old one with it, so a voice that has
        // not moved or changed in level sends the output nothing.
        if (output && std::exchange(voice.gain, gain) != gain) output->SetGain(ChannelOf(voice), gain);
    }

    void Stop(Voice& voice) {
        if (output) output->Stop(ChannelOf(voice));
        voice = {};
    }

    // Advanced before it is tried, so the first sound takes channel 1.
    size_t _lastTaken = 0;
};

Mixer& TheMixer() {
    return Engine::System<Mixer>();
}

}  // namespace

void Audio::Play(std::string_view group, float volume) {
    TheMixer().Play(group, volume, std::nullopt);
}

void Audio::PlayAt(std::string_view group, const SceneObject& source, float volume) {
    TheMixer().Play(group, volume, Ref<const SceneObject>(&source));
}

void Audio::Stop(std::string_view group) {
    TheMixer().StopIf([&](const Voice& voice) { return voice.group == group; });
}

void Audio::StopAt(const SceneObject& source) {
    // Matches by the object's address, so sounds played without a source are left alone.
    TheMixer().StopIf([&](const Voice& voice) { return voice.source && voice.source->Get() == &source; });
}

// Answers from the voices rather than the output, so it holds in silence too.
bool Audio::IsPlaying(std::string_view group) {
    return std::ranges::any_of(TheMixer().voices, [&](const Voice& v) { return v.IsPlaying() && v.group == group; });
}

float Audio::MasterVolume() {
    return TheMixer().masterVolume;
}

void Audio::SetMasterVolume(float volume) {
    TheMixer().masterVolume = Clamp01(volume);
    TheMixer().RefreshGains();
}

bool Audio::IsMuted() {
    return TheMixer().muted;
}

void Audio::SetMuted(bool muted) {
    TheMixer().muted = muted;
    // Only the level changes: voices keep ageing while muted, and a loop is heard again where it
    // has got to.
    TheMixer().RefreshGains();
}

Event<const PlayedSound&>& Audio::OnPlayed() {
    return TheMixer().played;
}

namespace {

// Turns a failure to open into a null output, which the mixer treats as silence. Only
// std::runtime_error is caught here; other exceptions pass through.
std::unique_ptr<IAudioOutput> TryOpenSoundCard() {
    try {
        return OpenSoundCard();
    } catch (const std::runtime_error& error) {
        Log::Warning("No sound card, so the game is silent: {}", error.what());
        return nullptr;
    }
}

}  // namespace

void Audio::OpenDevice() {
    if (!TheMixer().output) SetOutput(TryOpenSoundCard());
}

void Audio::OpenDeviceWhenFirstHeard() {
    SetOutputWhenFirstHeard(TryOpenSoundCard);
}

void Audio::SetOutput(std::unique_ptr<IAudioOutput> output) {
    // A maker left in place would open its own output at the next sound whenever the one given
    // here is null.
    TheMixer().makeOutput = {};
    TheMixer().output = std::move(output);
}

void Audio::SetOutputWhenFirstHeard(std::function<std::unique_ptr<IAudioOutput>()> make) {
    // Play calls the maker only while there is no output, so the present one is dropped first.
    TheMixer().output = nullptr;
    TheMixer().makeOutput = std::move(make);
}

}  // namespace engine
