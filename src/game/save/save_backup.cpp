#include "game/save/save_backup.h"

#include <fmt/format.h>

#include <functional>
#include <vector>

#include "engine/core/log.h"
#include "game/data/record_json.h"
#include "platform/preferences.h"

namespace game {
namespace {

std::string AsStorableText(const std::string& bytes) {
    if (record_json::IsUtf8(bytes)) return bytes;
    const std::vector<unsigned char> values(bytes.begin(), bytes.end());
    return fmt::format("hex:{:02x}", fmt::join(values, ""));
}

std::string BackupKey(const platform::IPreferences& preferences, std::string_view source, const std::string& text) {
    for (int number = 1;; ++number) {
        std::string key = fmt::format("{}.unreadable.{}", source, number);
        if (!preferences.HasKey(key) || preferences.GetString(key) == text) return key;
    }
}

// Reports through `report` with the key only when the text is new there.
bool KeepAside(platform::IPreferences& preferences, std::string_view source, const std::string& text,
               const std::function<void(const std::string& key)>& report) {
    const std::string storable = AsStorableText(text);
    const std::string key = BackupKey(preferences, source, storable);
    // The cloud copy is read again before every upload, and one damage is reported once.
    if (preferences.HasKey(key)) return preferences.Save();
    report(key);
    preferences.SetString(key, storable);
    return preferences.Save();
}

}  // namespace

bool BackUpUnreadableSave(platform::IPreferences& preferences, std::string_view source, const std::string& text,
                          std::string_view reason) {
    return KeepAside(preferences, source, text, [&](const std::string& key) {
        Log::Error("[SaveLoad] The saved game \"{}\" cannot be read ({}); it is kept under \"{}\"", source, reason,
                   key);
    });
}

bool BackUpPartlyReadSave(platform::IPreferences& preferences, std::string_view source, const std::string& text,
                          const std::vector<std::string>& leftOut) {
    return KeepAside(preferences, source, text, [&](const std::string& key) {
        for (const std::string& member : leftOut)
            Log::Warning("[SaveLoad] The saved game \"{}\" keeps a default for {}", source, member);
        Log::Warning("[SaveLoad] The saved game \"{}\" as it was is kept under \"{}\"", source, key);
    });
}

}  // namespace game
