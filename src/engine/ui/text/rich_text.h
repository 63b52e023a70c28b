#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

constexpr char32_t kReplacementMark = U'\uFFFD';

// Every byte that is not valid UTF-8 becomes a replacement mark.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// What markup has set for one character.
struct CharacterStyle {
    std::optional<Color> color;
    bool underline = false;
};

// Characters with a style each.
struct RichText {
    std::u32string characters;
    std::vector<CharacterStyle> styles;

    static RichText Plain(std::string_view text);
    // Reads <color=name>, <color=#rrggbb>, <u> and their closing tags. Anything else stays as it was written.
    static RichText FromMarkup(std::string_view text);

    void Append(std::u32string_view more, const CharacterStyle& style);
};

}  // namespace engine
