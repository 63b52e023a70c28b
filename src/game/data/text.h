#pragma once

#include <string>
#include <string_view>

namespace game {

// Empty, or nothing but Unicode white space.
bool IsBlank(std::string_view text);

// For ids and names: only the letters A to Z have a case.
std::string LowerCase(std::string_view text);
bool EqualsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace game
