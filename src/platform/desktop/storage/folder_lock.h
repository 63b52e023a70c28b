#pragma once

#include <filesystem>

#include "platform/desktop/storage/disk.h"

namespace platform {

// Sole use of a folder, which is created when it is missing. The system releases it however the process ends.
class FolderLock {
public:
    enum class WhenTaken { Refuse, Wait };

    // Throws std::runtime_error, with one line for the player, when the folder cannot be had.
    FolderLock(const std::filesystem::path& folder, WhenTaken whenTaken);

private:
    FileDescriptor _folder;
};

}  // namespace platform
