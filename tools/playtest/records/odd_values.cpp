/*
 * Walks through a JSON file and lists ways to damage it, each a path to one member, a label and
 * the value to put there. Member picks the damages by the type of the value, and lists, maps and
 * objects lead back to it for what they hold. The walk changes nothing; ApplyTo makes a damaged
 * copy later. The fresh file only helps to tell maps from objects with fixed members.
 */
#include "playtest/records/odd_values.h"

#include <limits>

#include "engine/core/date_time.h"

namespace playtest {
namespace {

using Pointer = Json::json_pointer;

constexpr int kLargest = std::numeric_limits<int>::max();
constexpr int kUnknownId = 9999;  // no level, tower, challenge, skin, mode or chest has it
constexpr size_t kEntriesTriedEach = 8;

class Table {
public:
    Table(const Json& file, const Json& fresh) : _fresh(fresh) { Member(Pointer(), file); }
    std::vector<Damage> Take() { return std::move(_damages); }

private:
    void Add(const Pointer& at, const char* kind, Json value) {
        _damages.push_back({at.to_string(), kind, std::move(value)});
    }

    void Member(const Pointer& at, const Json& value) {
        // The root has an empty path and is never replaced as a whole by null.
        if (!at.empty()) Add(at, "null", nullptr);
        if (value.is_boolean()) return Bool(at);
        // Has to come before is_number, which is true for integers as well.
        if (value.is_number_integer()) return Integer(at);
        if (value.is_number()) return Real(at);
        if (value.is_string() || value.is_null()) return Text(at, value);
        if (value.is_array()) return List(at, value);
        if (IsMap(at, value)) return Map(at, value);
        if (!at.empty()) Add(at, "another kind", Json::array());
        for (const auto& [name, member] : value.items()) Member(at / name, member);
    }

    // An object is a map if the fresh file has nothing at its path or something empty there; one
    // already filled in has fixed members. A path that ends in digits, such as "/list/0", is taken
    // for a list's element and so for a plain object.
    bool IsMap(const Pointer& at, const Json& value) const {
        const Json* fresh = _fresh.contains(at) ? &_fresh[at] : nullptr;
        const bool inList = !at.empty() && at.back().find_first_not_of("0123456789") == std::string::npos;
        return value.is_object() && !inList && (!fresh || fresh->empty());
    }

    void Bool(const Pointer& at) {
        Add(at, "another kind", 1);
        Add(at, "another kind", "true");
    }

    void Integer(const Pointer& at) {
        Add(at, "negative", -1);
        Add(at, "zero", 0);
        Add(at, "unknown id", kUnknownId);
        Add(at, "largest int", kLargest);
        Add(at, "huge", 1e300);
        Add(at, "another kind", "7");
    }

    void Real(const Pointer& at) {
        Add(at, "negative", -1.5);
        Add(at, "zero", 0.0);
        Add(at, "huge", 1e300);
        // JSON has no literals for these, so they go in as strings.
        for (const char* notFinite : {"NaN", "-Infinity"}) Add(at, "not finite", notFinite);
        Add(at, "another kind", true);
    }

    void Text(const Pointer& at, const Json& value) {
        // Text that reads as a date gets the date damages instead of the ones below.
        if (value.is_string() && engine::DateTime::Parse(value.get<std::string>())) return Date(at);
        Add(at, "empty", "");
        Add(at, "very long", std::string(20'000, 'W'));
        Add(at, "unknown id", "noSuchThing");
        Add(at, "another kind", 12);
    }

    void Date(const Pointer& at) {
        Add(at, "far past", "0001-01-01T00:00:00");
        Add(at, "far future", "9999-12-31T23:59:59Z");
        Add(at, "not a date", "garbage");
        Add(at, "another kind", 20270301);
    }

    void List(const Pointer& at, const Json& list) {
        Add(at, "another kind", Json::object());
        Add(at, "empty", Json::array());
        // There is no element to show the type, so unknown ids are tried both as numbers and as
        // text.
        if (list.empty()) {
            Add(at, "unknown id", {kUnknownId, -1});
            Add(at, "unknown id", {"noSuchThing"});
            return;
        }
        // [3, 5] becomes [3, 5, 3] here and [3, 5, 9999] below.
        Json repeated = list;
        repeated.push_back(list.front());
        Add(at, "duplicates", repeated);
        if (list.front().is_number_integer() || list.front().is_string()) {
            Json unknown = list;
            unknown.push_back(list.front().is_string() ? Json("noSuchThing") : Json(kUnknownId));
            Add(at, "unknown id", unknown);
        }
        // The first element stands for all the others.
        Member(at / 0, list.front());
    }

    void Map(const Pointer& at, const Json& map) {
        Add(at, "another kind", Json::array());
        Add(at, "empty", Json::object());
        // The unknown key gets a value copied from a real entry, so that only the key is wrong. An
        // empty map has none to copy and gets 1.
        const Json sample = map.empty() ? Json(1) : map.begin().value();
        for (const char* key : {"Moon", "9999", "-1"}) {
            Json unknown = map;
            unknown[key] = sample;
            Add(at, "unknown key", unknown);
        }
        // Each entry of a small map, as the worlds of the progress; of a large one, the first stands for all.
        for (const auto& [key, value] : map.items()) {
            Member(at / key, value);
            // A map of 8 entries is walked through in full, one of 9 only as far as its first.
            if (map.size() > kEntriesTriedEach) break;
        }
    }

    // A reference to the caller's object; the table lives only within the one expression in
    // OddValues.
    const Json& _fresh;
    std::vector<Damage> _damages;
};

}  // namespace

// Takes the file by value, so the caller's stays whole for the next damage.
Json Damage::ApplyTo(Json file) const {
    file[Json::json_pointer(member)] = value;
    return file;
}

// "/Metadata/LastSavedTimeMs" gives "Metadata". Without a second slash the count is huge and
// substr stops at the end of the text.
std::string Damage::TopMember() const {
    return Json::json_pointer(member).empty()
               ? ""
               : Json::json_pointer(member).to_string().substr(1, member.find('/', 1) - 1);
}

std::vector<Damage> OddValues(const Json& file, const Json& fresh) {
    return Table(file, fresh).Take();
}

}  // namespace playtest
