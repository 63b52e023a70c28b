#include "game/save/cloud_save_load_service.h"

#include <cmath>

#include "game/data/record_json.h"
#include "game/save/save_backup.h"

namespace game {

std::string CloudSaveLoadService::GetDescription(const GameDataDto& record) {
    const float best = record.EndlessModeRecord;
    const float metres = std::isfinite(best) && best > 0 ? std::floor(best) : 0;
    return fmt::format("Classic Level: {0}. Endless Best: {1}m.", record.CurrentLevel, fmt::format("{:.0f}", metres));
}

void CloudSaveLoadService::Load(LoadCallback callback) {
    _cloud.Load(kSaveFileName,
                WhileAlive([this, callback](const std::optional<std::string>& bytes) { OnLoaded(bytes, callback); }));
}

void CloudSaveLoadService::Save(const GameDataDto& record, SuccessCallback callback) {
    _cloud.Save(kSaveFileName, record.ToJson(), record.Metadata.Playtime, GetDescription(record), std::move(callback));
}

void CloudSaveLoadService::Clear(SuccessCallback callback) {
    _cloud.Delete(kSaveFileName, std::move(callback));
}

void CloudSaveLoadService::OnLoaded(const std::optional<std::string>& bytes, const LoadCallback& callback) {
    bool success = bytes.has_value();
    std::optional<GameDataDto> record;
    try {
        if (bytes && !bytes->empty()) record = GameDataDto::FromJson(*bytes);
    } catch (const RecordError& error) {
        success = BackUpUnreadableSave(_preferences, kSaveFileName, *bytes, error.what());
    }
    callback(success, std::move(record));
}

}  // namespace game
