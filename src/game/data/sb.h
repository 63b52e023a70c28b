#pragma once

#include <fmt/core.h>

#include <string>
#include <utility>

namespace game {

// One text builder that all callers share, so finish a text before calling anything that may build its own.
class SB {
public:
    static std::string& StringBuilder() { return _text; }

    static void Append(const auto& value) { _text += fmt::format("{}", value); }
    static void AppendNew(const auto& value) { _text = fmt::format("{}", value); }
    static void Clear() { _text.clear(); }

    static std::string GetString() { return _text; }
    static std::string ToStringClear() { return std::exchange(_text, {}); }

private:
    static inline std::string _text;
};

}  // namespace game
