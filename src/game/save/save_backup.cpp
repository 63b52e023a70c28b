/*
 * Hands the text of a damaged save to platform::ISetAside and logs what was kept. Both functions
 * go by two flags in the answer: `onDisk` is what they return, and a log entry needs `isNew` as
 * well. A caller that gets false must keep the text some other way, as LocalSaveLoadService does
 * under a second key.
 */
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

bool BackUpPartlyReadSave(platform::ISetAside& setAside, std::string_view source, const std::string& text,
                          const std::vector<std::string>& leftOut) {
    const platform::ISetAside::Kept kept = setAside.Keep(source, text);
    if (kept.onDisk && kept.isNew) {
        for (const std::string& member : leftOut)
            engine::Log::Warning("[SaveLoad] The saved game \"{}\" keeps a default for {}", source, member);
        engine::Log::Warning("[SaveLoad] The saved game \"{}\" as it was is kept as \"{}\"", source, kept.name);
    }
    return kept.onDisk;
}

}  // namespace game
