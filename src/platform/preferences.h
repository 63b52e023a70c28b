#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/event.h"

namespace platform {

// Why a save of the store wrote nothing.
enum class ESaveProblem {
    DiskFull,
    NotWritable,  // a read-only medium, or a folder that the game may not write to
    DiskFault,
};

// The device's key-value store. Writes are visible at once and reach the disk with Save, which also runs by itself
// when the game goes to the background or quits. Reading a key that holds another type gives the fallback.
class IPreferences {
public:
    virtual ~IPreferences() = default;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual float GetFloat(std::string_view key, float fallback = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // False when the store could not be written: the failure is logged, the stored copy is as it was, and the
    // changes stay in memory for the next attempt.
    virtual bool Save() = 0;

    // Raised by every Save that had something to write: with nothing once it is on the disk, or with the reason why
    // it is not.
    engine::Event<std::optional<ESaveProblem>> Saved;
};

}  // namespace platform
