/*
 * Changes case and trims white space using utf8proc's character data, on decoded characters rather
 * than bytes.
 */
#include "engine/ui/text/unicode.h"

#include <utf8proc.h>

namespace engine {
namespace {

std::u32string Map(std::u32string_view text, utf8proc_int32_t (*change)(utf8proc_int32_t)) {
    std::u32string result(text);
    // One character in, one out: the length never changes, which Capitals() in the text block
    // relies on.
    for (char32_t& each : result) each = change(static_cast<utf8proc_int32_t>(each));
    return result;
}

bool IsWhiteSpace(char32_t character) {
    // Unicode classes these as control characters, so the categories below would miss them.
    if ((character >= U'\t' && character <= U'\r') || character == U'\u0085') return true;
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return category == UTF8PROC_CATEGORY_ZS || category == UTF8PROC_CATEGORY_ZL || category == UTF8PROC_CATEGORY_ZP;
}

}  // namespace

std::u32string ToLower(std::u32string_view text) {
    return Map(text, utf8proc_tolower);
}

std::u32string ToUpper(std::u32string_view text) {
    return Map(text, utf8proc_toupper);
}

// The result points into the caller's characters and lives no longer than they do. It is empty
// when there is nothing but white space.
std::u32string_view Trim(std::u32string_view text) {
    while (!text.empty() && IsWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace engine
