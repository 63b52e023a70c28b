#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/names.h"
#include "game/data/prelude.h"

namespace game {

using OptionValue = std::variant<bool, int, float, std::string>;

// Nothing unless the whole text is a finite value of the type.
template <class T>
std::optional<T> ParseOptionValue(std::string_view text);
template <>
std::optional<bool> ParseOptionValue(std::string_view text);
template <>
std::optional<int> ParseOptionValue(std::string_view text);
template <>
std::optional<float> ParseOptionValue(std::string_view text);

// An enumerator by its name or its number.
template <class E>
requires std::is_enum_v<E> std::optional<E> ParseOptionEnumerator(std::string_view text) {
    if (const std::optional<int> number = ParseOptionValue<int>(text)) return static_cast<E>(*number);
    return ParseEnum<E>(text);
}

// One line of the debug panel. While what it needs is not there, it shows a dash and does nothing.
class DebugOption {
public:
    enum class EKind { ReadOut, Number, Switch, Choice, Button };
    static constexpr std::string_view kDash = "-";

    static DebugOption ReadOut(std::string name, std::function<OptionValue()> get);
    static DebugOption Button(std::string name, std::function<void()> press);
    template <class T>
    static DebugOption Field(std::string name, std::function<T()> get, std::function<void(T)> set);

    DebugOption Labelled(std::string label) &&;
    DebugOption Needs(std::function<bool()> isThere) &&;

    const std::string& Name() const { return _name; }
    const std::string& Label() const { return _label.empty() ? _name : _label; }
    EKind Kind() const { return _kind; }
    bool IsAvailable() const { return !_isThere || _isThere(); }
    bool IsEditable() const { return static_cast<bool>(_set); }

    // The dash for a button too.
    OptionValue Value() const;
    std::string ValueText() const;
    // False, and no change, when the text is no value of the field's type.
    bool Set(std::string_view text) const;
    // Flips a switch, or goes that many places round the values of a choice.
    void Step(int places) const;
    void Press() const;

private:
    DebugOption(std::string name, EKind kind) : _name(std::move(name)), _kind(kind) {}

    std::string _name;
    std::string _label;
    EKind _kind;
    std::span<const Enumerator> _choices;
    std::function<bool()> _isThere;
    std::function<OptionValue()> _get;
    std::function<bool(std::string_view text, bool apply)> _set;
    std::function<void()> _press;
};

template <class T>
DebugOption DebugOption::Field(std::string name, std::function<T()> get, std::function<void(T)> set) {
    DebugOption option(std::move(name), std::same_as<T, bool> ? EKind::Switch : EKind::Number);
    std::optional<T> (*parse)(std::string_view);
    if constexpr (std::is_enum_v<T>) {
        option._kind = EKind::Choice;
        option._choices = Enumerators<T>();
        option._get = [get] {
            const std::string text(EnumName(get()));
            return text.empty() ? OptionValue(static_cast<int>(get())) : OptionValue(text);
        };
        parse = ParseOptionEnumerator<T>;
    } else {
        option._get = get;
        parse = ParseOptionValue<T>;
    }
    option._set = [set, parse](std::string_view text, bool apply) {
        const std::optional<T> value = parse(text);
        if (value && apply) set(*value);
        return value.has_value();
    };
    return option;
}

// The options that the debug panel and the playtest tool offer, in the order shown. One per process.
class DebugOptionRegistry {
public:
    struct Category {
        std::string name;  // empty for options without one
        std::vector<DebugOption> options;
    };

    // Only while the application loads: the panel points at the options.
    void Add(std::string category, std::vector<DebugOption> options);
    const std::vector<Category>& Categories() const { return _categories; }
    // Null when none has that name.
    const DebugOption* Find(std::string_view name) const;

private:
    std::vector<Category> _categories;
};

}  // namespace game
