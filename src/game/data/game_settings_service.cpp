/*
 * Changes the sound and vibration switches and writes them to the preference store at once,
 * without a save request; sound also goes to the audio engine.
 */
#include "game/data/game_settings_service.h"

#include "engine/audio/audio.h"

namespace game {

GameSettingsService::GameSettingsService(IGameDataProvider& dataProvider, SaveAction saveAll,
                                         platform::IPreferences& preferences)
    : SubService(dataProvider, std::move(saveAll)), _localSettings(preferences, "local_settings") {}

void GameSettingsService::SetSoundIsOn(bool on) {
    _localSettings->SoundIsOn = on;
    ApplySettings();
    _localSettings.Write();
}

void GameSettingsService::SetVibroIsOn(bool on) {
    _localSettings->VibroIsOn = on;
    _localSettings.Write();
}

// The constructor does not call this, so a stored sound switch reaches the volume only when
// someone calls it or sets the sound.
void GameSettingsService::ApplySettings() {
    Audio::SetMasterVolume(SoundIsOn() ? 1.0f : 0.0f);
}

}  // namespace game
