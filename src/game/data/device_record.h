#pragma once

#include <string>
#include <utility>

#include "engine/core/log.h"
#include "game/data/record_json.h"
#include "platform/preferences.h"

namespace game {

// A record that stays on this device, under one preference key. It is read once; an unreadable text gives the defaults.
template <record_json::Record T>
class DeviceRecord {
public:
    DeviceRecord(platform::IPreferences& preferences, std::string key)
        : _preferences(preferences), _key(std::move(key)) {
        const std::string text = _preferences.GetString(_key);
        try {
            if (!text.empty()) _record = ReadRecord<T>(text);
        } catch (const RecordError& error) {
            Log::Error("[DeviceRecord] \"{}\" cannot be read: {}", _key, error.what());
        }
    }

    T* operator->() { return &_record; }
    const T* operator->() const { return &_record; }

    // Stores the record and flushes the preferences.
    void Write() {
        _preferences.SetString(_key, WriteRecord(_record));
        _preferences.Save();
    }

private:
    platform::IPreferences& _preferences;
    std::string _key;
    T _record;
};

}  // namespace game
