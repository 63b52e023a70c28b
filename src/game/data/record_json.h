#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/names.h"
#include "game/data/prelude.h"

// The JSON form of stored records. A record lists its members once, in their stored order:
//
//     static void Members(auto& record, auto&& member) { member("Gems", record.Gems); }
//
// and WriteRecord and ReadRecord follow that list. A member is a bool, a number, a text, a DateTime, an enumeration,
// another record, or an optional, a vector or a map of those. A computed value in the list is written and never read.

namespace game {

// The text is not a record of the type asked for.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace record_json {

template <class T>
concept Record = requires(T& record) {
    T::Members(record, [](std::string_view, auto&&) {});
};

bool IsUtf8(std::string_view text);

// Appends values to a compact JSON text.
class Writer {
public:
    std::string Take() { return std::move(_text); }

    void Write(bool value);
    void Write(int value);
    void Write(std::int64_t value);
    void Write(float value);
    void Write(double value);
    void Write(std::string_view value);
    void Write(const DateTime& value);

    template <class E>
    requires std::is_enum_v<E>
    void Write(E value) { Write(static_cast<int>(value)); }

    template <class T>
    void Write(const std::optional<T>& value) {
        if (value)
            Write(*value);
        else
            _text += "null";
    }

    template <class T>
    void Write(const std::vector<T>& list) {
        _text += '[';
        for (const T& item : list) {
            Write(item);
            _text += ',';
        }
        Close(']');
    }

    template <class Key, class T>
    void Write(const std::map<Key, T>& map) {
        _text += '{';
        for (const auto& [key, value] : map) WriteMember(KeyText(key), value);
        Close('}');
    }

    template <Record T>
    void Write(const T& record) {
        _text += '{';
        T::Members(record, [this](std::string_view name, const auto& value) { WriteMember(name, value); });
        Close('}');
    }

private:
    template <class Key>
    static std::string KeyText(const Key& key) {
        if constexpr (std::is_enum_v<Key>)
            return EnumName(key).empty() ? std::to_string(static_cast<int>(key)) : std::string(EnumName(key));
        else if constexpr (std::is_integral_v<Key>)
            return std::to_string(key);
        else
            return key;
    }

    void WriteMember(std::string_view name, const auto& value) {
        Write(name);
        _text += ':';
        Write(value);
        _text += ',';
    }

    // Puts the bracket in place of the last element's comma.
    void Close(char bracket);

    std::string _text;
};

// What a forgiving read left out, each as "path: reason", the path as in "Metadata.SaveVersion" or "BottlesStates[2]".
using LeftOut = std::vector<std::string>;

// Reads one value of a parsed text, or throws RecordError. Given a LeftOut, it forgives: a member of a record that
// cannot be read keeps its default, and an entry of a map whose key or value cannot be read is left out.
class Reader {
public:
    explicit Reader(const nlohmann::json& json, LeftOut* leftOut = nullptr, std::string path = {})
        : _json(json), _leftOut(leftOut), _path(std::move(path)) {}

    // Parses the text, which must be an object of bounded depth, and hands it to `read`.
    static void Parse(std::string_view text, const std::function<void(Reader)>& read, LeftOut* leftOut = nullptr);

    void Read(bool& value) const;
    void Read(int& value) const;
    void Read(std::int64_t& value) const;
    void Read(float& value) const;
    void Read(double& value) const;
    void Read(std::string& value) const;  // null leaves the default
    void Read(DateTime& value) const;

    template <class E>
    requires std::is_enum_v<E>
    void Read(E& value) const { value = static_cast<E>(As<int>()); }

    template <class T>
    void Read(std::optional<T>& value) const {
        value = IsNull() ? std::nullopt : std::optional(As<T>());
    }

    // A null list, map or record leaves the default, and a null text or record inside a list is left out.
    template <class T>
    void Read(std::vector<T>& list) const {
        if (IsNull()) return;
        list.clear();
        ForEachElement([&list](Reader element) {
            if (std::is_scalar_v<T> || !element.IsNull()) list.push_back(element.As<T>());
        });
    }

    template <class Key, class T>
    void Read(std::map<Key, T>& map) const {
        if (IsNull()) return;
        map.clear();
        ForEachMember([&map](const std::string& name, Reader value) {
            value.Forgiving(name, [&] { map[ParseKey<Key>(name)] = value.As<T>(); });
        });
    }

    template <Record T>
    void Read(T& record) const {
        if (IsNull()) return;
        T::Members(record, [this]<class Member>(std::string_view name, Member&& member) {
            if constexpr (std::is_lvalue_reference_v<Member>) {
                // Read into a copy, so that a member that fails half-way keeps all of its default.
                WithMember(name, [&member](Reader value) {
                    std::remove_cvref_t<Member> read = member;
                    value.Read(read);
                    member = std::move(read);
                });
            }
        });
    }

private:
    template <class T>
    T As() const {
        T value{};
        Read(value);
        return value;
    }

    template <class Key>
    static Key ParseKey(const std::string& name) {
        if constexpr (std::is_enum_v<Key>) {
            const std::optional<Key> named = ParseEnum<Key>(name);
            return named ? *named : static_cast<Key>(ParseIntegerKey(name));
        } else if constexpr (std::is_integral_v<Key>) {
            return ParseIntegerKey(name);
        } else {
            return name;
        }
    }

    static int ParseIntegerKey(const std::string& name);
    // Runs the step; a RecordError that it throws names `name` and is thrown on, or, when forgiving, noted.
    void Forgiving(std::string_view name, const std::function<void()>& step) const;
    Reader Inner(const nlohmann::json& json, std::string_view name) const;
    bool IsNull() const;
    void ForEachElement(const std::function<void(Reader)>& read) const;
    void ForEachMember(const std::function<void(const std::string&, Reader)>& read) const;
    // Does nothing when the object lacks the member.
    void WithMember(std::string_view name, const std::function<void(Reader)>& read) const;

    const nlohmann::json& _json;
    LeftOut* _leftOut;
    std::string _path;  // of this value, for what is left out
};

}  // namespace record_json

template <record_json::Record T>
std::string WriteRecord(const T& record) {
    record_json::Writer writer;
    writer.Write(record);
    return writer.Take();
}

// Members that the text lacks keep their defaults, and unknown ones are ignored. Throws RecordError.
template <record_json::Record T>
T ReadRecord(std::string_view text) {
    T record;
    record_json::Reader::Parse(text, [&record](record_json::Reader reader) { reader.Read(record); });
    return record;
}

// The same, keeping what can be read: what cannot is noted in `leftOut` and keeps its default. Throws RecordError only
// for a text that is no object at all.
template <record_json::Record T>
T ReadRecordInPart(std::string_view text, record_json::LeftOut& leftOut) {
    T record;
    record_json::Reader::Parse(
        text, [&record](record_json::Reader reader) { reader.Read(record); }, &leftOut);
    return record;
}

}  // namespace game
