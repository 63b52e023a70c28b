#pragma once

#include <string>
#include <string_view>

namespace game {

struct GameDataDto;

// What loading a record with this version of the application has to do about the version that wrote it.
struct VersionUpgrade {
    // An unreadable version text counts as 0.0.0.
    static VersionUpgrade Between(std::string_view recordVersion, std::string_view applicationVersion);

    bool migrateTasks = false;
    bool equalizeProgress = false;
};

// Brings a loaded record into the shape that the sub-services count on: every world and every skin present once, no
// blank or repeated skin names, a best endless run ever no shorter than the week's, and a nickname (`olderNickname`
// when it has none, or else "Player").
void Normalize(GameDataDto& record, const std::string& olderNickname);

}  // namespace game
