/*
 * Small text helpers that work on bytes and do not depend on the locale.
 */
#include "game/data/text.h"

#include <algorithm>

namespace game {
namespace {

char Lower(char c) {
    // Other bytes pass unchanged, so multi-byte UTF-8 characters stay whole.
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool IsBlank(std::string_view text) {
    constexpr std::string_view kSpaces[] = {" ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085",
                                            "\u00A0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004",
                                            "\u2005", "\u2006", "\u2007", "\u2008", "\u2009", "\u200A", "\u2028",
                                            "\u2029", "\u202F", "\u205F", "\u3000"};
    while (!text.empty()) {
        const auto space = std::ranges::find_if(kSpaces, [text](auto each) { return text.starts_with(each); });
        if (space == std::end(kSpaces)) return false;
        // Takes off the whole character, which may be several bytes long; a single byte would
        // leave a broken rest that matches nothing.
        text.remove_prefix(space->size());
    }
    return true;
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Texts of different length are unequal, so a mere prefix does not match.
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

}  // namespace game
