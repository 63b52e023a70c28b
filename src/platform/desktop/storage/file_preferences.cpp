/*
 * Holds the preferences in memory as typed values and writes them out as JSON through Disk when
 * Save is called. Loading parses the file; if that fails, the values come from the last good copy
 * and the damage is remembered in _damage. Setters and deletions only touch _values and raise
 * _changed, which Save needs to do anything. Save first puts a damaged file aside, then replaces
 * the main file, and only then refreshes the copy.
 */
#include "platform/desktop/storage/file_preferences.h"

#include <cerrno>
#include <cmath>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"
#include "platform/desktop/storage/disk.h"

namespace platform {

using engine::Log;
using nlohmann::json;

namespace {

std::optional<FilePreferences::Value> ToValue(const json& member) {
    if (member.is_string()) return member.get<std::string>();
    // A double too large for a float, such as 1e300, turns infinite in the conversion and is
    // refused.
    if (member.is_number_float() && std::isfinite(member.get<float>())) return member.get<float>();
    // 3000000000 fits 64 bits but not an int, so it is refused instead of being cut short.
    if (member.is_number_integer() && std::in_range<int>(member.get<std::int64_t>())) return member.get<int>();
    return std::nullopt;
}

// Nothing when the text is not a whole JSON object.
std::optional<FilePreferences::Values> Parse(std::string_view text) {
    // The last argument turns exceptions off: a syntax error gives a discarded value, which is not
    // an object and so fails the next check.
    const json document = json::parse(text, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    FilePreferences::Values values;
    for (const auto& [key, member] : document.items()) {
        if (auto value = ToValue(member))
            values.emplace(key, std::move(*value));
        else
            Log::Warning("[Preferences] \"{}\" is not an integer, a float or a text and is ignored", key);
    }
    return values;
}

std::string Print(const FilePreferences::Values& values) {
    json document = json::object();
    for (const auto& entry : values)
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    // Text that is not valid UTF-8 gets replacement characters; the default handler would throw an
    // exception that Save does not catch.
    return document.dump(1, ' ', false, json::error_handler_t::replace) + '\n';
}

std::filesystem::path FreeNameForTorn(const std::filesystem::path& file) {
    // Takes the first unused number, so an earlier torn file is not overwritten: with ".torn-1"
    // present the result ends in ".torn-2".
    for (int number = 1;; ++number) {
        std::filesystem::path name = file.string() + ".torn-" + std::to_string(number);
        if (!std::filesystem::exists(name)) return name;
    }
}

ESaveProblem ProblemOf(const std::system_error& error) {
    // Sorts errno values into what the player can be told; one that is not listed, such as EIO,
    // counts as a disk fault.
    switch (error.code().value()) {
        case ENOSPC:
        case EDQUOT: return ESaveProblem::DiskFull;
        case EACCES:
        case EPERM:
        case EROFS: return ESaveProblem::NotWritable;
        default: return ESaveProblem::DiskFault;
    }
}

}  // namespace

FilePreferences::FilePreferences(Disk& disk, const std::filesystem::path& folder)
    : _disk(disk), _file(folder / "preferences.json"), _lastGoodCopy(folder / "preferences.json.good") {
    std::optional<std::string> content;
    try {
        content = _disk.Read(_file);
    } catch (const std::system_error& error) {
        // Starting empty would overwrite a file that may yet be read.
        if (!PlayLastGoodCopy()) throw;
        Log::Warning("[Preferences] {}; using the last good copy", error.what());
        // Damage without content tells SetDamageAside to move the file, since there are no bytes
        // to copy.
        _damage = Damage{};
        Save();
        return;
    }
    // A missing file is an empty store and not damage, so nothing is recovered or written.
    if (!content) return;
    if (auto values = Parse(*content))
        _values = std::move(*values);
    else
        Recover(*content);
}

template <class T>
const T* FilePreferences::Find(std::string_view key) const {
    // Gives null for a missing key and also for a value of another type. A key that holds 2.0
    // makes GetInt return its fallback, although HasKey says true.
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : std::get_if<T>(&found->second);
}

bool FilePreferences::HasKey(std::string_view key) const {
    return _values.contains(key);
}

int FilePreferences::GetInt(std::string_view key, int fallback) const {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void FilePreferences::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void FilePreferences::SetFloat(std::string_view key, float value) {
    // JSON has no notation for infinity or NaN, so such a value could not be read back; the old
    // one stays.
    if (std::isfinite(value))
        Set(key, value);
    else
        Log::Error("[Preferences] \"{}\" cannot hold {}", key, value);
}

void FilePreferences::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void FilePreferences::Set(std::string_view key, Value value) {
    // Setting an equal value does not cause a write. Variants are equal only when their types
    // match too, so changing the int 1 to the float 1.0 counts as a change.
    if (const auto found = _values.find(key); found != _values.end() && found->second == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed = true;
}

void FilePreferences::DeleteKey(std::string_view key) {
    // The map can look up a string_view directly, but erasing by one needs C++23, hence the
    // temporary string.
    if (_values.erase(std::string(key)) > 0) _changed = true;
}

void FilePreferences::DeleteAll() {
    _changed |= !_values.empty();
    _values.clear();
}

bool FilePreferences::Save() {
    // With nothing changed this reports success without touching the disk or raising Saved.
    if (!_changed) return true;
    const std::string content = Print(_values);
    try {
        // Must come before Replace, which would overwrite the damaged file.
        SetDamageAside();
        _disk.Replace(_file, content);
    } catch (const std::system_error& error) {
        Log::Error("[Preferences] Not saved: {}", error.what());
        Saved.RaiseGuarded(ProblemOf(error));
        return false;
    }
    // Cleared only after the file is in place, so a failed save is tried again by the next call.
    _changed = false;
    // The old copy is touched only once the new file is complete. A failure here is logged and the
    // save still counts as done.
    KeepCopy(content);
    Saved.RaiseGuarded(std::nullopt);
    return true;
}

// The copy need not be synced: a power cut that tears it leaves the file itself whole.
void FilePreferences::KeepCopy(std::string_view content) {
    try {
        _disk.Replace(_lastGoodCopy, content, Disk::Durability::Cached);
    } catch (const std::system_error& error) {
        Log::Error("[Preferences] Saved, but without a spare copy: {}", error.what());
    }
}

void FilePreferences::Recover(std::string_view tornContent) {
    const bool hasCopy = PlayLastGoodCopy();
    Log::Warning("[Preferences] {} is damaged; {}", _file.string(),
                 hasCopy ? "using the last good copy" : "there is no good copy");
    _damage = Damage{std::string(tornContent)};
    // The result is not needed: if this fails, _changed stays set and the next Save tries again,
    // with _damage still there if the file was not yet set aside.
    Save();
}

bool FilePreferences::PlayLastGoodCopy() {
    std::optional<Values> copy;
    try {
        copy = Parse(_disk.Read(_lastGoodCopy).value_or(""));
    } catch (const std::system_error& error) {
        Log::Warning("[Preferences] {}", error.what());
    }
    _values = copy.value_or(Values{});
    // The recovered values differ from what the main file holds. Without this mark the Save that
    // follows would return at once and leave the damaged file in place.
    _changed = true;
    return copy.has_value();
}

// A torn file is copied aside, not moved: a crash here must not leave a folder that looks like a new player's. One
// that cannot be read is moved, just before the new file takes its place.
void FilePreferences::SetDamageAside() {
    if (!_damage) return;
    const std::filesystem::path aside = FreeNameForTorn(_file);
    if (_damage->content)
        _disk.Replace(aside, *_damage->content);
    else
        _disk.Move(_file, aside);
    Log::Warning("[Preferences] {} was set aside as {}", _file.string(), aside.filename().string());
    // Reset only after the copy or move succeeded. If the Replace that follows in Save fails, the
    // next attempt does not set the file aside a second time.
    _damage.reset();
}

}  // namespace platform
