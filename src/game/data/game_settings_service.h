/*
 * Splits the player's settings between two stores. Sound and vibration live in a device record
 * that does not depend on the saved game, so they can be read before one is loaded; the rate-us
 * values go through Data() and need a loaded record. A change to the first kind is written by its
 * own setter, while a change to the second lasts only once the whole record is saved.
 */
#pragma once

#include "game/data/device_record.h"
#include "game/data/game_data_dto.h"
#include "game/data/i_game_settings_service.h"
#include "game/data/sub_service.h"

namespace game {

struct LocalSettingsData {
    bool SoundIsOn = true;
    bool VibroIsOn = true;

    // The record may be const or mutable, so one list can serve both reading and writing. A new
    // switch needs a line here as well as a field.
    static void Members(auto& record, auto&& member) {
        member("SoundIsOn", record.SoundIsOn);
        member("VibroIsOn", record.VibroIsOn);
    }
};

// Keeps sound and vibration in the preference store and the rate-us state in the saved record.
class GameSettingsService final : public IGameSettingsService, private SubService {
public:
    GameSettingsService(IGameDataProvider& dataProvider, SaveAction saveAll, platform::IPreferences& preferences);

    bool SoundIsOn() const override { return _localSettings->SoundIsOn; }
    void SetSoundIsOn(bool on) override;
    bool VibroIsOn() const override { return _localSettings->VibroIsOn; }
    void SetVibroIsOn(bool on) override;
    void ApplySettings() override;

    bool Rated5Stars() const override { return Data().Rated5Stars; }
    void SetRated5Stars(bool rated) override { Save(Data().Rated5Stars, rated); }
    bool RatedAlready() const override { return Data().RatedAlready; }
    void SetRatedAlready(bool rated) override { Save(Data().RatedAlready, rated); }
    int RateUsShown() const override { return Data().RateUsShown; }
    void SetRateUsShown(int count) override { Save(Data().RateUsShown, count); }
    bool ReviewShowed() const override { return Data().ReviewShowed; }
    void SetReviewShowed(bool showed) override { Save(Data().ReviewShowed, showed); }
    DateTime LastTimeRateUsRequested() const override { return Data().LastTimeRateUsRequested; }
    // Assigns without requesting a save; SaveProgress can follow to request one.
    void SetLastTimeRateUsRequested(DateTime localTime) override { Data().LastTimeRateUsRequested = localTime; }

    void SaveProgress() override { RequestSave(); }

private:
    DeviceRecord<LocalSettingsData> _localSettings;
};

}  // namespace game
