#pragma once

#include <string>
#include <string_view>

namespace platform {
class ISetAside;
}

namespace game {

// Keeps the text of a saved game that cannot be read, before a later save replaces it, apart from the saves. The same
// text is kept and reported once. False when the backup has not reached the disk.
bool BackUpUnreadableSave(platform::ISetAside& setAside, std::string_view source, const std::string& text,
                          std::string_view reason);

}  // namespace game
