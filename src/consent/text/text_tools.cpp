/*
 * Small helpers for trimming, lower-casing and splitting; they work on bytes, and UTF-8 text
 * passes through them whole when the separator is ASCII.
 */
#include "consent/text/text_tools.h"

#include <algorithm>

namespace consent {

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // For text of blanks alone the search finds nothing, and min removes everything instead of
    // running past the end.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece makes empty text yield one empty string.
    std::vector<std::string> pieces(1);
    for (const char c : text) {
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    }
    return pieces;
}

}  // namespace consent
