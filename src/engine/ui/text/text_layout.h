#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/ui/text/font.h"

namespace engine {

// The glyphs [begin, end) of a shaped text, without the blanks that follow them.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  // em
};

struct TextLines {
    std::vector<TextLine> lines;
    float width = 0;          // em, of the widest
    bool splitsWord = false;  // a word was too long for any line
};

// Breaks at line feeds, and where a line would pass `maxWidth` (em): after a blank or a hyphen, or failing that
// between two characters.
TextLines BreakLines(const ShapedText& shaped, float maxWidth);

}  // namespace engine
