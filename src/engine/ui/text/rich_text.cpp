/*
 * Turns UTF-8 into characters with a style each, reading a few tags on the way if asked to.
 * FromMarkup() goes from one '<' to the next and offers each possible tag to OpenTags; what is
 * refused becomes text in the style that is open at that point. Both ways of building a RichText
 * go through Append(), which keeps characters and styles equally long.
 */
#include "engine/ui/text/rich_text.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kColorNames[] = {
    {"white", "#fff"}, {"black", "#000"},  {"red", "#f00"},       {"green", "#008000"},
    {"blue", "#00f"},  {"yellow", "#ff0"}, {"orange", "#ffa500"}, {"grey", "#808080"},
};

std::optional<Color> ReadColor(std::string_view text) {
    for (const auto& [name, value] : kColorNames)
        if (text == name) return Color::Parse(value);
    return Color::Parse(text);
}

// The tags that are open at one place in a text.
class OpenTags {
public:
    // False when `tag`, given without its brackets, is none that applies here.
    bool Apply(std::string_view tag) {
        constexpr std::string_view kColor = "color=";
        if (tag == "u" || tag == "/u") {
            // Underlining is a switch, so one closing tag ends it however often it was opened.
            // Colours nest: closing one brings back the one before.
            _underline = tag == "u";
        } else if (tag == "/color" && !_colors.empty()) {
            _colors.pop_back();
        } else {
            // A "/color" with nothing open also ends up here and is refused, so it stays visible
            // as text.
            const auto color = tag.starts_with(kColor) ? ReadColor(tag.substr(kColor.size())) : std::nullopt;
            if (!color) return false;
            _colors.push_back(*color);
        }
        return true;
    }

    CharacterStyle Style() const {
        return {_colors.empty() ? std::nullopt : std::optional(_colors.back()), _underline};
    }

private:
    std::vector<Color> _colors;
    bool _underline = false;
};

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
        const auto length = utf8proc_iterate(bytes, std::ssize(text), &character);
        result += length > 0 ? static_cast<char32_t>(character) : kReplacementMark;
        // The length is negative for invalid bytes. Skipping a single byte then gives one mark per
        // bad byte and keeps the loop moving.
        text.remove_prefix(length > 0 ? length : 1);
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
        result.append(bytes.begin(), bytes.begin() + length);
    }
    return result;
}

RichText RichText::Plain(std::string_view text) {
    RichText result;
    result.Append(DecodeUtf8(text), {});
    return result;
}

RichText RichText::FromMarkup(std::string_view text) {
    RichText result;
    OpenTags tags;
    while (!text.empty()) {
        const std::size_t close = text.starts_with('<') ? text.find('>') : std::string_view::npos;
        const bool isTag = close != std::string_view::npos && tags.Apply(text.substr(1, close - 1));
        // Searching from 1 passes a '<' that opens no tag. In "<b<u>c" the candidate "b<u" is
        // refused, "<b" is appended as text, and the next round finds "<u>".
        const std::size_t length = isTag ? close + 1 : std::min(text.find('<', 1), text.size());
        if (!isTag) result.Append(DecodeUtf8(text.substr(0, length)), tags.Style());
        text.remove_prefix(length);
    }
    return result;
}

void RichText::Append(std::u32string_view more, const CharacterStyle& style) {
    characters += more;
    // Fills in the style for the new characters alone; earlier ones keep theirs.
    styles.resize(characters.size(), style);
}

}  // namespace engine
