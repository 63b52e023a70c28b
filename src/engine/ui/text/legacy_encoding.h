#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/ui/text/rich_text.h"

namespace engine {

// Reads text that was written for a font with its own Devanagari encoding, so that a Unicode face can draw it.
//
// Such text lists its shapes as they stand on the line. So a code for the short i sign comes before the consonants
// that it belongs to, and a code for "र्" (the reph) comes after its syllable; both are moved to where Unicode has them.
class LegacyEncoding {
public:
    // Of codes that begin alike the longest is taken. A character that begins no code stands for itself.
    void Add(std::string_view code, std::string_view meaning);
    bool IsEmpty() const { return _meanings.empty(); }

    RichText Decode(const RichText& text) const;

private:
    // The length of the code that `text` begins with, and what it stands for.
    std::pair<std::size_t, std::u32string_view> Match(std::u32string_view text) const;

    std::map<std::u32string, std::u32string, std::less<>> _meanings;
    std::size_t _longestCode = 0;
};

}  // namespace engine
