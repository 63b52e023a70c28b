#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {
class ISetAside;
}

namespace game {

// Keeps the text of a saved game that cannot be read, before a later save replaces it, apart from the saves. The same
// text is kept and reported once. False when the backup has not reached the disk.
bool BackUpUnreadableSave(platform::ISetAside& setAside, std::string_view source, const std::string& text,
                          std::string_view reason);
// The same for a saved game that was read in part: each member that was left out is named in a warning, as the game
// goes on with the rest of it.
bool BackUpPartlyReadSave(platform::ISetAside& setAside, std::string_view source, const std::string& text,
                          const std::vector<std::string>& leftOut);

}  // namespace game
