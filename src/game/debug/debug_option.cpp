/*
 * Describes single debug options as a name with functions to read, set or press, and collects them
 * by category. Text goes in through Set and comes out through ValueText, so a caller needs no
 * knowledge of the value's type. An option whose condition fails shows a dash and cannot be
 * pressed.
 */
#include "game/debug/debug_option.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/numbers.h"
#include "game/data/text.h"

namespace game {

// Accepts only the two words, in any case; "1" or an empty text gives no value.
template <>
std::optional<bool> ParseOptionValue(std::string_view text) {
    if (EqualsIgnoringCase(text, "true")) return true;
    if (EqualsIgnoringCase(text, "false")) return false;
    return std::nullopt;
}

template <>
std::optional<int> ParseOptionValue(std::string_view text) {
    return engine::ParseNumber<int>(text);
}

template <>
std::optional<float> ParseOptionValue(std::string_view text) {
    return engine::ParseNumber<float>(text);
}

DebugOption DebugOption::ReadOut(std::string name, std::function<OptionValue()> get) {
    DebugOption option(std::move(name), EKind::ReadOut);
    option._get = std::move(get);
    return option;
}

DebugOption DebugOption::Button(std::string name, std::function<void()> press) {
    DebugOption option(std::move(name), EKind::Button);
    option._press = std::move(press);
    return option;
}

DebugOption DebugOption::Labelled(std::string label) && {
    _label = std::move(label);
    return std::move(*this);
}

DebugOption DebugOption::Needs(std::function<bool()> isThere) && {
    _isThere = std::move(isThere);
    return std::move(*this);
}

OptionValue DebugOption::Value() const {
    // The condition is checked first, so the getter never runs while what it reads is absent.
    return _get && IsAvailable() ? _get() : std::string(kDash);
}

std::string DebugOption::ValueText() const {
    return std::visit([](const auto& value) { return fmt::format("{}", value); }, Value());
}

// False if the option has no setter. Availability is handed on, and the setter decides what to do
// with it.
bool DebugOption::Set(std::string_view text) const {
    return _set && _set(text, IsAvailable());
}

void DebugOption::Step(int places) const {
    if (_kind == EKind::Switch) Set(Value() == OptionValue(true) ? "false" : "true");
    if (_choices.empty()) return;
    const auto count = std::ssize(_choices);
    const auto place = std::ranges::find(_choices, ValueText(), &Enumerator::name) - _choices.begin();
    // The double remainder keeps the place in range when stepping back: with 4 choices, -1 from
    // the first gives (-1 + 4) % 4 = 3, the last.
    Set(_choices[((place + places) % count + count) % count].name);
}

void DebugOption::Press() const {
    if (_press && IsAvailable()) _press();
}

void DebugOptionRegistry::Add(std::string category, std::vector<DebugOption> options) {
    _categories.push_back({std::move(category), std::move(options)});
}

// If a name occurs twice, the one added first wins. The pointer leads into the registry, which
// keeps ownership.
const DebugOption* DebugOptionRegistry::Find(std::string_view name) const {
    for (const Category& category : _categories)
        for (const DebugOption& option : category.options)
            if (option.Name() == name) return &option;
    return nullptr;
}

}  // namespace game
