#include "game/save/local_save_load_service.h"

#include "game/data/record_json.h"
#include "game/save/save_backup.h"
#include "platform/preferences.h"

namespace game {

std::string_view LocalSaveLoadService::GetSaveKey() const {
    return !_preferences.HasKey(kSaveKey) && _preferences.HasKey(kLegacySaveKey) ? kLegacySaveKey : kSaveKey;
}

std::optional<GameDataDto> LocalSaveLoadService::Load() {
    const std::string text = _preferences.GetString(GetSaveKey());
    if (text.empty()) return std::nullopt;
    try {
        std::vector<std::string> leftOut;
        GameDataDto record = GameDataDto::FromJson(text, leftOut);
        if (!leftOut.empty()) BackUpPartlyReadSave(_preferences, GetSaveKey(), text, leftOut);
        return record;
    } catch (const RecordError& error) {
        // Should this flush fail, the backup still reaches the disk with the save that replaces the text.
        BackUpUnreadableSave(_preferences, GetSaveKey(), text, error.what());
        return std::nullopt;
    }
}

void LocalSaveLoadService::Save(const GameDataDto& record) {
    _preferences.SetString(GetSaveKey(), record.ToJson());
    _preferences.Save();
}

void LocalSaveLoadService::Clear() {
    _preferences.DeleteKey(GetSaveKey());
}

}  // namespace game
