#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "platform/preferences.h"

namespace platform {

class Disk;

// The preference store as one flat JSON object in preferences.json, with the last good copy beside it.
class FilePreferences final : public IPreferences {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // A torn file, or one that cannot be read, is set aside and the last good copy used. Should the folder refuse that,
    // it is set aside at the first save that can be made, before anything takes its place. Throws when the file cannot
    // be read and there is no good copy.
    FilePreferences(Disk& disk, const std::filesystem::path& folder);

    bool HasKey(std::string_view key) const override;
    int GetInt(std::string_view key, int fallback = 0) const override;
    float GetFloat(std::string_view key, float fallback = 0) const override;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const override;

    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Save() override;

private:
    template <class T>
    const T* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);
    // What a file that cannot be played held: nothing when it could not be read at all.
    struct Damage {
        std::optional<std::string> content;
    };

    void Recover(std::string_view tornContent);
    // False when there is no good copy either: the store is then empty.
    bool PlayLastGoodCopy();
    void SetDamageAside();
    void KeepCopy(std::string_view content);

    Disk& _disk;
    std::filesystem::path _file;
    std::filesystem::path _lastGoodCopy;
    Values _values;
    bool _changed = false;
    std::optional<Damage> _damage;  // until it is set aside
};

}  // namespace platform
