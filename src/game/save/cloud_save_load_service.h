#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/data/game_data_dto.h"
#include "game/data/i_platform_services.h"

namespace platform {
class ISetAside;
}

namespace game {

// The saved game's home in the cloud: its text in one saved game of the platform's game services.
class CloudSaveLoadService : public Owner {
public:
    // Success without a record: the cloud has no copy.
    using LoadCallback = std::function<void(bool success, std::optional<GameDataDto> record)>;

    static constexpr const char* kSaveFileName = "Skyvault_Save";

    CloudSaveLoadService(IPlatformCloudSaveService& cloud, platform::ISetAside& setAside)
        : _cloud(cloud), _setAside(setAside) {}

    static std::string GetDescription(const GameDataDto& record);

    // Whether the record may replace the cloud's copy, as Load would give it.
    using ReplaceCheck = std::function<bool(const std::optional<GameDataDto>& cloud)>;

    // An unreadable copy counts as none once it is backed up on the device, and as a failed read until then. A copy
    // read in part is backed up the same way, and then given as read.
    void Load(LoadCallback callback);
    void Save(const GameDataDto& record, SuccessCallback callback);
    // Uploads the record only when the check accepts the copy that the cloud holds, and only if no other device has
    // committed since that read. False when nothing was uploaded.
    void SaveOver(const GameDataDto& record, ReplaceCheck replaces, SuccessCallback callback);
    void Clear(SuccessCallback callback);

private:
    void OnLoaded(const std::optional<std::string>& bytes, const LoadCallback& callback);
    // False when the copy is unreadable or read in part, and could not be backed up.
    static bool Read(platform::ISetAside& setAside, const std::string& bytes, std::optional<GameDataDto>& record);
    static IPlatformCloudSaveService::Upload ToUpload(const GameDataDto& record);

    IPlatformCloudSaveService& _cloud;
    platform::ISetAside& _setAside;
};

}  // namespace game
