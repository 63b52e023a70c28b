#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "playtest/session.h"

namespace playtest {

// Stands for the place and size of every collider, the bottle's included, and for whether the level is won. A run that
// ends on the same fingerprint as before is the same run through the same level.
std::string Fingerprint();

// The winning runs of one level, kept in tests/recordings so that they can be replayed instead of searched for.
class Recording {
public:
    explicit Recording(std::string level);

    std::optional<Json> Find(const std::string& start) const;
    // Replaces the file.
    void Write(const Json& runsByStart) const;

private:
    std::filesystem::path _file;
    Json _runs = Json::object();
};

}  // namespace playtest
