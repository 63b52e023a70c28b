#pragma once

#include <string>
#include <string_view>

namespace platform {

// Where the game keeps what it found and could not read, for someone to look into later. It lies apart from what the
// game saves, so that it costs the saves nothing, and holds only so much: the newest few copies, each of a bounded
// size.
class ISetAside {
public:
    struct Kept {
        bool onDisk = false;  // false: it could not be written, and the failure is logged
        bool isNew = false;   // false: the same bytes were kept before
        std::string name;     // for the log
    };

    virtual ~ISetAside() = default;

    // `source` names what the bytes came from.
    virtual Kept Keep(std::string_view source, std::string_view bytes) = 0;
};

}  // namespace platform
