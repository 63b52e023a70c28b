#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class IPreferences;
}

namespace game {

// Keeps the text of a saved game that cannot be read, before a later save replaces it, under the preference key
// "<source>.unreadable.<n>"; bytes that are not UTF-8 are kept as "hex:" and their digits. An earlier backup is never
// replaced, and the same text is kept and reported once. False when the backup has not reached the disk.
bool BackUpUnreadableSave(platform::IPreferences& preferences, std::string_view source, const std::string& text,
                          std::string_view reason);
// The same for a saved game that was read in part: each member that was left out is named in a warning, as the game
// goes on with the rest of it.
bool BackUpPartlyReadSave(platform::IPreferences& preferences, std::string_view source, const std::string& text,
                          const std::vector<std::string>& leftOut);

}  // namespace game
