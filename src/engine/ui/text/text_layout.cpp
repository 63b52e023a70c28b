/*
 * Breaks shaped glyphs into lines, filling each as far as it goes. FindLineEnd() settles one line
 * and says where the next begins; BreakLines() repeats this and keeps the widest width.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <optional>

namespace engine {
namespace {

// Lets a text fit the very width that was measured for it.
constexpr float kSlack = 1e-3f;

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\u200B';
}

struct LineEnd {
    TextLine line;
    std::size_t next;  // where the following line begins
    bool splitsWord = false;
};

LineEnd FindLineEnd(const ShapedText& shaped, std::size_t begin, float maxWidth) {
    const auto& glyphs = shaped.glyphs;
    TextLine line{begin, begin};
    std::optional<LineEnd> lastBreak;
    float pen = 0;
    for (std::size_t i = begin; i < glyphs.size(); ++i) {
        const char32_t character = shaped.text.characters[glyphs[i].cluster];
        if (character == U'\n') return {line, i + 1};
        pen += glyphs[i].advance;
        if (!IsBlank(character)) {
            // The line must hold something visible already, so that it is never left empty, and
            // glyphs of one cluster stay together.
            const bool canEndHere = line.end > begin && glyphs[i].cluster != glyphs[i - 1].cluster;
            // With "ab cd", 1 em a glyph and a width of 4, the d reaches 5. The break noted at the
            // blank gives "ab", and the next line begins at c.
            if (pen > maxWidth + kSlack && canEndHere) return lastBreak.value_or(LineEnd{line, i, true});
            line = {begin, i + 1, pen};
        }
        if ((IsBlank(character) || character == U'-') && line.end > begin) lastBreak = LineEnd{line, i + 1};
    }
    // One past the count ends the loop in BreakLines(). A final line feed gives the count itself,
    // which adds an empty last line.
    return {line, glyphs.size() + 1};
}

}  // namespace

TextLines BreakLines(const ShapedText& shaped, float maxWidth) {
    TextLines result;
    for (std::size_t begin = 0; begin <= shaped.glyphs.size();) {
        const LineEnd end = FindLineEnd(shaped, begin, maxWidth);
        result.lines.push_back(end.line);
        result.width = std::max(result.width, end.line.width);
        result.splitsWord |= end.splitsWord;
        begin = end.next;
    }
    return result;
}

}  // namespace engine
