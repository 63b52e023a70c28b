#pragma once

#include <string>
#include <string_view>

namespace engine {

// Letter by letter, in every script and whatever the locale.
std::u32string ToLower(std::u32string_view text);
std::u32string ToUpper(std::u32string_view text);

// Without the white space at its ends.
std::u32string_view Trim(std::u32string_view text);

}  // namespace engine
