/*
 * String helpers shared by the text converters and the localization.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace consent {

// The result points into the argument's characters and must not outlive them.
std::string_view Trim(std::string_view text);
std::string ToLowerAscii(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);  // empty pieces are kept

template <class Text>
Text ReplaceAll(Text text, std::basic_string_view<typename Text::value_type> from,
                std::basic_string_view<typename Text::value_type> to) {
    // Continues after the inserted text, so a replacement that contains `from` is not replaced
    // again. An empty `from` changes nothing.
    for (size_t at = 0; !from.empty() && (at = text.find(from, at)) != Text::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace consent
