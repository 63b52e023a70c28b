#include "game/save/save_backup.h"

#include "engine/core/log.h"
#include "platform/set_aside.h"

namespace game {

bool BackUpUnreadableSave(platform::ISetAside& setAside, std::string_view source, const std::string& text,
                          std::string_view reason) {
    const platform::ISetAside::Kept kept = setAside.Keep(source, text);
    // The cloud copy is read again before every upload, and one damage is reported once.
    if (kept.onDisk && kept.isNew)
        engine::Log::Error("[SaveLoad] The saved game \"{}\" cannot be read ({}); it is kept as \"{}\"", source, reason,
                           kept.name);
    return kept.onDisk;
}

}  // namespace game
