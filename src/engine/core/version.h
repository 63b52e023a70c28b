#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Two to four numbers with dots between. A missing number sorts before 0, so 1.9 is older than 1.9.0.
struct Version {
    std::vector<int> numbers{0, 0, 0};

    static std::optional<Version> Parse(std::string_view text);
    std::string ToString() const;
    auto operator<=>(const Version&) const = default;
};

}  // namespace engine
