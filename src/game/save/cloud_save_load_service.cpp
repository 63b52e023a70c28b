/*
 * Stores the game record as JSON text under one fixed name in the platform's cloud, and reads it
 * back. Loading and the check before a replacement share Read, so both judge a damaged copy alike.
 * Results come through callbacks, and a read succeeds with no record when the stored text is empty
 * or was unreadable but backed up.
 */
#include "game/save/cloud_save_load_service.h"

#include <cmath>

#include "game/data/record_json.h"
#include "game/save/save_backup.h"

namespace game {

std::string CloudSaveLoadService::GetDescription(const GameDataDto& record) {
    const float best = record.EndlessModeRecord;
    // NaN, infinity and negative records become 0. Flooring matters because the format below
    // rounds: 12.9 would show as 13 instead of 12.
    const float metres = std::isfinite(best) && best > 0 ? std::floor(best) : 0;
    return fmt::format("Classic Level: {0}. Endless Best: {1}m.", record.CurrentLevel, fmt::format("{:.0f}", metres));
}

void CloudSaveLoadService::Load(LoadCallback callback) {
    // The answer may come after this service is gone, and the lambda uses this, hence WhileAlive.
    _cloud.Load(kSaveFileName,
                WhileAlive([this, callback](const std::optional<std::string>& bytes) { OnLoaded(bytes, callback); }));
}

void CloudSaveLoadService::Save(const GameDataDto& record, SuccessCallback callback) {
    IPlatformCloudSaveService::Upload upload = ToUpload(record);
    _cloud.Save(kSaveFileName, std::move(upload.bytes), upload.playedSeconds, upload.description, std::move(callback));
}

void CloudSaveLoadService::SaveOver(const GameDataDto& record, ReplaceCheck replaces, SuccessCallback callback) {
    // Captures its own copy of the upload and a reference to the set-aside store, but not this.
    // The store must therefore outlive the request, though the service need not.
    const auto replacement = [&setAside = _setAside, upload = ToUpload(record),
                              replaces](const std::string& bytes) -> std::optional<IPlatformCloudSaveService::Upload> {
        std::optional<GameDataDto> cloud;
        // An unread copy that could not be backed up stops the upload before the check is asked.
        // An empty cloud copy reaches the check as no record.
        if (!Read(setAside, bytes, cloud) || !replaces(cloud)) return std::nullopt;
        return upload;
    };
    _cloud.Replace(kSaveFileName, replacement, std::move(callback));
}

IPlatformCloudSaveService::Upload CloudSaveLoadService::ToUpload(const GameDataDto& record) {
    return {record.ToJson(), record.Metadata.Playtime, GetDescription(record)};
}

void CloudSaveLoadService::Clear(SuccessCallback callback) {
    _cloud.Delete(kSaveFileName, std::move(callback));
}

void CloudSaveLoadService::OnLoaded(const std::optional<std::string>& bytes, const LoadCallback& callback) {
    std::optional<GameDataDto> record;
    const bool success = bytes && Read(_setAside, *bytes, record);
    // A partly read copy whose backup failed arrives as false together with a record, so callers
    // must look at success first.
    callback(success, std::move(record));
}

bool CloudSaveLoadService::Read(platform::ISetAside& setAside, const std::string& bytes,
                                std::optional<GameDataDto>& record) {
    try {
        if (bytes.empty()) return true;
        std::vector<std::string> leftOut;
        // If parsing throws, the assignment never happens and the record stays empty.
        record = GameDataDto::FromJson(bytes, leftOut);
        // A copy read in part is the player's still, but it is not played before its text is safe.
        return leftOut.empty() || BackUpPartlyReadSave(setAside, kSaveFileName, bytes, leftOut);
    } catch (const RecordError& error) {
        return BackUpUnreadableSave(setAside, kSaveFileName, bytes, error.what());
    }
}

}  // namespace game
