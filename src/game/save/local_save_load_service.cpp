#include "game/save/local_save_load_service.h"

#include <fmt/format.h>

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
        // As for an unreadable text, but the record is played all the same.
        if (!leftOut.empty() && !BackUpPartlyReadSave(_setAside, GetSaveKey(), text, leftOut))
            _preferences.SetString(fmt::format("{}.unreadable", GetSaveKey()), text);
        return record;
    } catch (const RecordError& error) {
        // Should the backup fail, the text stays in the store, where the save that replaces it cannot reach.
        if (!BackUpUnreadableSave(_setAside, GetSaveKey(), text, error.what()))
            _preferences.SetString(fmt::format("{}.unreadable", GetSaveKey()), text);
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
