#pragma once

#include <string>
#include <string_view>

namespace consent {

// Devanagari in the character codes of the legacy Hindi font, which lists shapes as they stand on the line.
class UnicodeToKruti {
public:
    static std::string Convert(std::string_view unicode);
};

}  // namespace consent
