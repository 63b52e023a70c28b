#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/core/event.h"

namespace engine {

class IAudioOutput;
class SceneObject;

// What Audio::OnPlayed reports.
struct PlayedSound {
    std::string_view group;
    float volume = 1;  // as heard: 0 while the sound is switched off or muted
    bool positioned = false;
};

// Plays the sound groups of assets/sounds by name. Without an output it does all the same, in silence.
class Audio {
public:
    // An unknown group is an error in the log; an empty name is no sound.
    static void Play(std::string_view group, float volume = 1);
    // Heard from where the object is, as it moves. A looping group ends when the object is deactivated or gone.
    static void PlayAt(std::string_view group, const SceneObject& source, float volume = 1);
    static void Stop(std::string_view group);
    static void StopAt(const SceneObject& source);
    static bool IsPlaying(std::string_view group);

    static float MasterVolume();
    static void SetMasterVolume(float volume);  // 0..1
    // Apart from the master volume: unmuting does not switch on what the player has switched off.
    static bool IsMuted();
    static void SetMuted(bool muted);

    static Event<const PlayedSound&>& OnPlayed();

    // Opens the sound card, which starts a thread: only the windowed game calls it, once its engine exists.
    // Without a card it logs one warning and the game stays silent. Once there is an output it does nothing.
    static void OpenDevice();
    // Opening the card can take a tenth of a second, which a start that makes no sound need not wait for: this opens
    // it just before the first sound, unless OpenDevice comes first.
    static void OpenDeviceWhenFirstHeard();
    static void SetOutput(std::unique_ptr<IAudioOutput> output);
    // The same, with an output that is made just before the first sound.
    static void SetOutputWhenFirstHeard(std::function<std::unique_ptr<IAudioOutput>()> make);
};

}  // namespace engine
