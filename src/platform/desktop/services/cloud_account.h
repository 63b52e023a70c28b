#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/game_services.h"

namespace platform {

class Disk;

// One account's part of the cloud folder, which several devices may use at once. Every failure is thrown.
class CloudAccount {
public:
    CloudAccount(Disk& disk, const std::filesystem::path& cloudFolder, std::string_view accountId);

    SavedGame Open(const std::string& name) const;
    std::string Read(const std::string& name) const;
    // False when another commit has come since `game` was opened.
    bool Commit(const SavedGame& game, std::string_view bytes);
    void Delete(const std::string& name);

    std::vector<AchievementState> Achievements() const;
    // Progress only moves forward: the stored steps and the completed flag never go down.
    void Advance(const AchievementState& progress);

private:
    std::filesystem::path BytesFile(std::string_view name) const;
    std::filesystem::path MetadataFile(std::string_view name) const;
    std::filesystem::path AchievementsFile() const;

    Disk& _disk;
    std::filesystem::path _folder;
};

}  // namespace platform
