#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/game.h"
#include "game/data/game_data_dto.h"

namespace playtest {

// Makes a data folder ready for one more start. A new one gets one of the records in tests/soak/starts.json, chosen
// by the seed. The clock goes on from the folder's last save: by a minute, by days, or backwards. Sometimes the game
// is started from a notification that is on show by then.
app::LaunchOptions PrepareDevice(app::LaunchOptions options);
// A new data folder with the record and the services of that start, on the cloud folder beside it.
void FurnishDevice(const std::filesystem::path& folder, uint64_t seed);

// The saved game's text as the folder has it on the disk; empty when there is none.
std::string SaveOnDisk(const std::filesystem::path& dataFolder);
// The same, as the running game last stored it.
std::string SaveInPreferences();

// What the consent library has to log as an error when its service fails, as the soaks' faults make it do.
bool IsConsentServiceFailure(std::string_view message);

}  // namespace playtest
