#pragma once

#include <optional>
#include <string_view>

#include "game/data/game_data_dto.h"

namespace platform {
class IPreferences;
class ISetAside;
}  // namespace platform

namespace game {

// The saved game's home on the device: its text in the preference store.
class LocalSaveLoadService {
public:
    static constexpr std::string_view kSaveKey = "GameDataService.GameDataDto_save_v001";
    static constexpr std::string_view kLegacySaveKey = "GameData_save_v001";

    LocalSaveLoadService(platform::IPreferences& preferences, platform::ISetAside& setAside)
        : _preferences(preferences), _setAside(setAside) {}

    // The older key stays in use for as long as it is the only one present.
    std::string_view GetSaveKey() const;

    // An unreadable record is backed up and counts as none; one read in part is backed up and given as read.
    std::optional<GameDataDto> Load();
    void Save(const GameDataDto& record);
    void Clear();

private:
    platform::IPreferences& _preferences;
    platform::ISetAside& _setAside;
};

}  // namespace game
