/*
 * Keeps one account's saved games and achievements as plain files in a folder named after the
 * account. A saved game is a file of bytes plus a JSON file about it, whose revision number lets
 * Commit refuse a save based on an outdated Open. Methods that write take the folder's lock first,
 * so that devices sharing the folder take turns; methods that only read go without it. JSON is
 * checked for the kinds of its members before use, because the typed lookups that follow would
 * throw on a wrong one.
 */
#include "platform/desktop/services/cloud_account.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/log.h"
#include "platform/desktop/storage/disk.h"
#include "platform/desktop/storage/folder_lock.h"

namespace platform {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A single path component that stands for this name and no other. It never begins with a dot, so it cannot lead out
// of its folder or meet one of the account's own files.
std::string FileName(std::string_view name) {
    // An empty name would yield the path of the folder itself. An empty account id is refused here
    // too, when the account is constructed.
    if (name.empty()) throw std::invalid_argument("an empty name cannot be stored");
    std::string result;
    for (const unsigned char c : name) {
        // Escaping the percent sign as well keeps two names from meeting: "a/b" becomes "a%2Fb",
        // and a name that already reads "a%2Fb" becomes "a%252Fb". A dot is escaped only in first
        // place, so ".." becomes "%2E." and "a.b" stays as it is.
        const bool special = c < ' ' || c == '/' || c == '%' || (c == '.' && result.empty());
        result += special ? fmt::format("%{:02X}", c) : std::string(1, static_cast<char>(c));
    }
    return result;
}

// The parser stores non-negative integers as unsigned, so 9223372036854775808 counts as an integer
// yet would wrap to a negative int64. Such values are refused, and so is 2.0, which is a
// floating-point number.
bool IsInteger(const json& value) {
    return value.is_number_integer() &&
           (!value.is_number_unsigned() || std::in_range<std::int64_t>(value.get<std::uint64_t>()));
}

// A member that is absent takes its default; one of another kind makes the whole file count as damaged.
template <class Check>
bool HasKind(const json& object, std::string_view key, Check isKind) {
    const auto member = object.find(key);
    return member == object.end() || isKind(*member);
}

bool IsSteps(const json& value) {
    // IsInteger comes first, so that the conversion to int64 cannot wrap before the range of int
    // is checked: 3000000000 passes the first test and fails the second.
    return IsInteger(value) && std::in_range<int>(value.get<std::int64_t>());
}

bool IsMetadata(const json& metadata) {
    return HasKind(metadata, "playedSeconds", IsInteger) && HasKind(metadata, "revision", IsInteger) &&
           HasKind(metadata, "description", [](const json& value) { return value.is_string(); });
}

bool IsAchievementList(const json& all) {
    // One bad entry makes the whole list count as damaged.
    return std::ranges::all_of(all, [](const json& stored) {
        return stored.is_object() && HasKind(stored, "steps", IsSteps) &&
               HasKind(stored, "completed", [](const json& value) { return value.is_boolean(); });
    });
}

// The game can rebuild what these files hold, so a damaged one counts as empty.
json ReadObject(const Disk& disk, const fs::path& file, bool (*isWhole)(const json&)) {
    // If Read yields nothing, the result is an empty object and no warning. Malformed text does
    // not throw: it gives a discarded value, which is not an object and so ends in the warning, as
    // does an empty file.
    json object = json::parse(disk.Read(file).value_or("{}"), nullptr, false);
    if (object.is_object() && isWhole(object)) return object;
    engine::Log::Warning("[GameServices] {} is damaged and starts afresh", file.string());
    return json::object();
}

AchievementState ToAchievement(const std::string& id, const json& stored) {
    return {id, stored.value("steps", 0), stored.value("completed", false)};
}

}  // namespace

CloudAccount::CloudAccount(Disk& disk, const fs::path& cloudFolder, std::string_view accountId)
    : _disk(disk), _folder(cloudFolder / FileName(accountId)) {}

SavedGame CloudAccount::Open(const std::string& name) const {
    const json metadata = ReadObject(_disk, MetadataFile(name), IsMetadata);
    return {name, metadata.value("playedSeconds", std::int64_t{0}), metadata.value("description", ""),
            metadata.value("revision", std::int64_t{0})};
}

// A game without stored bytes reads as an empty string, just like one stored empty.
std::string CloudAccount::Read(const std::string& name) const {
    return _disk.Read(BytesFile(name)).value_or("");
}

bool CloudAccount::Commit(const SavedGame& game, std::string_view bytes) {
    // The lock makes comparing and writing one step. If two devices open revision 4, the first
    // commit stores 5, and the second still brings 4 and is refused with nothing written. A new
    // game starts from 0 on both sides. The caller's `game` keeps its old revision, so it must be
    // opened again before another commit.
    const FolderLock lock(_folder, FolderLock::WhenTaken::Wait);
    const std::int64_t revision =
        ReadObject(_disk, MetadataFile(game.name), IsMetadata).value("revision", std::int64_t{0});
    if (revision != game.revision) return false;
    const json metadata = {
        {"playedSeconds", game.playedSeconds}, {"description", game.description}, {"revision", revision + 1}};
    _disk.Replace(MetadataFile(game.name), metadata.dump(), Disk::Durability::Cached);
    _disk.Replace(BytesFile(game.name), bytes);
    return true;
}

void CloudAccount::Delete(const std::string& name) {
    // The same lock as in Commit, so the removal cannot fall between a commit's two writes.
    const FolderLock lock(_folder, FolderLock::WhenTaken::Wait);
    _disk.Remove(BytesFile(name));
    _disk.Remove(MetadataFile(name));
}

std::vector<AchievementState> CloudAccount::Achievements() const {
    const json all = ReadObject(_disk, AchievementsFile(), IsAchievementList);
    std::vector<AchievementState> achievements;
    for (const auto& [id, stored] : all.items()) achievements.push_back(ToAchievement(id, stored));
    return achievements;
}

void CloudAccount::Advance(const AchievementState& progress) {
    // The list is read, changed and written back as a whole. Without the lock, two devices could
    // each write a list that lacks the other's progress.
    const FolderLock lock(_folder, FolderLock::WhenTaken::Wait);
    json all = ReadObject(_disk, AchievementsFile(), IsAchievementList);
    const AchievementState old = ToAchievement(progress.id, all.value(progress.id, json::object()));
    // With 7 steps and completed stored, progress of 5 steps and not completed leaves both as they
    // were. An id not yet listed starts from 0 steps and not completed.
    all[progress.id] = {{"steps", std::max(old.steps, progress.steps)},
                        {"completed", old.completed || progress.completed}};
    // Steps arrive in the middle of play, where waiting for the medium would cost frames.
    _disk.Replace(AchievementsFile(), all.dump(1), Disk::Durability::Cached);
}

fs::path CloudAccount::BytesFile(std::string_view name) const {
    return _folder / FileName(name);
}

fs::path CloudAccount::MetadataFile(std::string_view name) const {
    // For "slot" this is ".slot.about". The leading dot keeps it apart from the bytes of any game,
    // and the ending keeps it apart from the achievements file.
    return _folder / ("." + FileName(name) + ".about");
}

fs::path CloudAccount::AchievementsFile() const {
    return _folder / ".achievements.json";
}

}  // namespace platform
