/*
 * Converts version numbers from and to dotted text.
 */
#include "engine/core/version.h"

#include <fmt/format.h>

#include <charconv>

namespace engine {

std::optional<Version> Version::Parse(std::string_view text) {
    // Starts empty, as the default holds three zeros.
    Version version{.numbers = {}};
    const char* const end = text.data() + text.size();
    for (const char* at = text.data();; ++at) {
        int number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        // from_chars accepts a minus sign, hence the test for negatives. An empty part, as in
        // "1..2" or "1.", fails as no number.
        if (error != std::errc() || number < 0 || (next != end && *next != '.')) return std::nullopt;
        version.numbers.push_back(number);
        // Stops on the dot, which ++at then skips.
        if ((at = next) == end) break;
    }
    if (version.numbers.size() < 2 || version.numbers.size() > 4) return std::nullopt;
    return version;
}

std::string Version::ToString() const {
    return fmt::format("{}", fmt::join(numbers, "."));
}

}  // namespace engine
