#pragma once

#include <filesystem>

#include "platform/set_aside.h"

namespace platform {

class Disk;

// A folder of its own for what could not be read: "<n>.<source>.<fingerprint of the bytes>", so the same bytes are kept
// once. Past the limits the oldest copies go, and a long copy keeps only its beginning.
class SetAsideFolder final : public ISetAside {
public:
    static constexpr int kMostCopies = 8;
    static constexpr std::size_t kMostBytes = 1 << 20;  // of one copy

    SetAsideFolder(Disk& disk, std::filesystem::path folder) : _disk(disk), _folder(std::move(folder)) {}

    Kept Keep(std::string_view source, std::string_view bytes) override;

private:
    Disk& _disk;
    std::filesystem::path _folder;
};

}  // namespace platform
