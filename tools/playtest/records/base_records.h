#pragma once

#include <filesystem>
#include <string>

#include "app/game.h"

namespace playtest {

// The records that the records job damages are made by playing: tests/soak/records/NAME.commands holds the playtest
// commands of one player's life, with "menu" for "back to the main menu, whatever shows", and NAME.json what the
// game stored at its end: {who, now, record}, now being a minute after its last save.
inline constexpr const char* kBaseRecordsNow = "2027-03-01T09:00:00Z";  // when the life begins

std::filesystem::path BaseRecordsFolder();
// Plays NAME.commands on a new folder under --data and writes NAME.json.
void MakeBaseRecord(app::LaunchOptions options, const std::string& name);

}  // namespace playtest
