/*
 * Turns text stored in reading order into the order in which a left-to-right label must draw it.
 * For Arabic, each line is decoded into glyphs, the glyphs take their joined shapes, and only then
 * are they reversed, since joining depends on the neighbours in reading order. FixMixed applies
 * this to the stretches between Latin words, while SwitchRTL reverses characters without shaping
 * them.
 */
#include "consent/text/right_to_left.h"

#include <algorithm>
#include <array>
#include <utility>

#include "consent/text/text_tools.h"
#include "engine/ui/text/rich_text.h"

namespace consent {
namespace {

using engine::DecodeUtf8;
using engine::EncodeUtf8;

// A letter's presentation forms follow each other: isolated, final, and for those that join forward, initial, medial.
struct ArabicMapping {
    char32_t from;
    // The isolated form, from which Join counts up to the others.
    char32_t to;
    // 1, 2 or 4. Only a letter with 4 joins the one after it, and only one with more than 1 can be
    // joined from before.
    int forms;
};

constexpr ArabicMapping kArabicTable[] = {
    {0x621, 0xFE80, 1}, {0x622, 0xFE81, 2}, {0x623, 0xFE83, 2}, {0x624, 0xFE85, 2}, {0x625, 0xFE87, 2},
    {0x626, 0xFE89, 4}, {0x627, 0xFE8D, 2}, {0x628, 0xFE8F, 4}, {0x629, 0xFE93, 2}, {0x62A, 0xFE95, 4},
    {0x62B, 0xFE99, 4}, {0x62C, 0xFE9D, 4}, {0x62D, 0xFEA1, 4}, {0x62E, 0xFEA5, 4}, {0x62F, 0xFEA9, 2},
    {0x630, 0xFEAB, 2}, {0x631, 0xFEAD, 2}, {0x632, 0xFEAF, 2}, {0x633, 0xFEB1, 4}, {0x634, 0xFEB5, 4},
    {0x635, 0xFEB9, 4}, {0x636, 0xFEBD, 4}, {0x637, 0xFEC1, 4}, {0x638, 0xFEC5, 4}, {0x639, 0xFEC9, 4},
    {0x63A, 0xFECD, 4}, {0x641, 0xFED1, 4}, {0x642, 0xFED5, 4}, {0x643, 0xFED9, 4}, {0x644, 0xFEDD, 4},
    {0x645, 0xFEE1, 4}, {0x646, 0xFEE5, 4}, {0x647, 0xFEE9, 4}, {0x648, 0xFEED, 2}, {0x649, 0xFBFC, 4},
    {0x64A, 0xFEF1, 4}, {0x67E, 0xFB56, 4}, {0x686, 0xFB7A, 4}, {0x698, 0xFB8A, 2}, {0x6A9, 0xFB8E, 4},
    {0x6AF, 0xFB92, 4}, {0x6CC, 0xFBFC, 4},
};
constexpr char32_t kLam = 0x644;
// A lam followed by one of these alefs is drawn as a single ligature; the second value is its
// isolated form.
constexpr std::array<std::pair<char32_t, char32_t>, 4> kLamAlef{
    {{0x622, 0xFEF5}, {0x623, 0xFEF7}, {0x625, 0xFEF9}, {0x627, 0xFEFB}}};
constexpr char32_t kArabicIndicZero = 0x660;
// Partners stand side by side, at an even index and the odd one after it, so that flipping the
// lowest bit of an index finds the other bracket.
constexpr std::u32string_view kMirrored = U"()<>[]";

// One character with the diacritics on it. Whatever is no Arabic letter has one form.
struct Glyph {
    char32_t character;
    int forms;
    std::u32string tashkeel;
};

bool IsTashkeel(char32_t c) {
    return c >= 0x64B && c <= 0x653;
}

bool IsDigit(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= kArabicIndicZero && c <= kArabicIndicZero + 9);
}

bool IsLatinLetter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0x24F);
}

bool ReadsLeftToRight(const Glyph& glyph) {
    return IsDigit(glyph.character) || IsLatinLetter(glyph.character);
}

std::vector<Glyph> IsolatedForms(std::u32string_view line) {
    std::vector<Glyph> glyphs;
    char32_t previous = 0;
    for (const char32_t c : line) {
        if (IsTashkeel(c)) {
            // A mark with no character before it is dropped.
            if (!glyphs.empty()) glyphs.back().tashkeel += c;
            continue;
        }
        const auto ligature = std::ranges::find(kLamAlef, c, &std::pair<char32_t, char32_t>::first);
        const auto letter = std::ranges::find(kArabicTable, c, &ArabicMapping::from);
        // Marks skip this line and leave `previous` alone, so a lam with a vowel mark still merges
        // with the alef after it. The ligature replaces the lam, keeps its marks, and has two
        // forms, so it never joins forward.
        if (std::exchange(previous, c) == kLam && ligature != kLamAlef.end())
            glyphs.back() = {ligature->second, 2, glyphs.back().tashkeel};
        else
            glyphs.push_back(letter == std::end(kArabicTable) ? Glyph{c, 1} : Glyph{letter->to, letter->forms});
    }
    return glyphs;
}

// Adds 1 when the glyph before joins this one and 2 when this one joins the next. Three behs in a
// row, each isolated at 0xFE8F, become 0xFE91 (initial), 0xFE92 (medial) and 0xFE90 (final). The
// test reads only `forms`, so changing the characters on the way does not disturb it.
void Join(std::vector<Glyph>& glyphs) {
    const auto joinsNext = [&](size_t i) {
        return i + 1 < glyphs.size() && glyphs[i].forms == 4 && glyphs[i + 1].forms > 1;
    };
    for (size_t i = 0; i < glyphs.size(); ++i)
        glyphs[i].character += (i > 0 && joinsNext(i - 1) ? 1 : 0) + (joinsNext(i) ? 2 : 0);
}

// The end of the run that begins at `from`: up to its last letter or digit, over the blanks and punctuation between.
size_t EndOfLeftToRightRun(const std::vector<Glyph>& glyphs, size_t from) {
    // `end` moves only on a letter or digit, so trailing punctuation stays outside: in "ab, 12!"
    // the run is "ab, 12".
    size_t end = from + 1;
    for (size_t i = end; i < glyphs.size() && (ReadsLeftToRight(glyphs[i]) || glyphs[i].character < 0x80); ++i)
        if (ReadsLeftToRight(glyphs[i])) end = i + 1;
    return end;
}

// Left-to-right runs are reversed first, so that the reversal of the whole line turns them back:
// with A and B as Arabic letters, A B 1 2 becomes A B 2 1 and then 1 2 B A. Brackets outside such
// runs are swapped for their partners, because they would otherwise face the wrong way.
void PutIntoVisualOrder(std::vector<Glyph>& glyphs) {
    for (size_t at = 0; at < glyphs.size();) {
        if (ReadsLeftToRight(glyphs[at])) {
            const size_t end = EndOfLeftToRightRun(glyphs, at);
            std::reverse(glyphs.data() + std::exchange(at, end), glyphs.data() + end);
        } else if (const size_t bracket = kMirrored.find(glyphs[at++].character);
                   bracket != std::u32string_view::npos) {
            glyphs[at - 1].character = kMirrored[bracket ^ 1];
        }
    }
    std::ranges::reverse(glyphs);
}

std::string FixLine(std::string_view line, bool showTashkeel, bool useHinduNumbers) {
    std::vector<Glyph> glyphs = IsolatedForms(DecodeUtf8(line));
    Join(glyphs);
    PutIntoVisualOrder(glyphs);
    std::u32string shaped;
    for (const Glyph& glyph : glyphs) {
        // The marks go before their letter because the line is now reversed.
        if (showTashkeel) shaped += glyph.tashkeel;
        const bool isAsciiDigit = glyph.character >= '0' && glyph.character <= '9';
        shaped += useHinduNumbers && isAsciiDigit ? glyph.character - '0' + kArabicIndicZero : glyph.character;
    }
    return EncodeUtf8(shaped);
}

}  // namespace

std::string ArabicShaper::Fix(std::string_view text, bool showTashkeel, bool useHinduNumbers) {
    std::string shaped;
    for (const std::string& line : Split(text, '\n')) shaped += FixLine(line, showTashkeel, useHinduNumbers) + '\n';
    // Split yields at least one piece, so there is a final line break to remove even for empty
    // text.
    shaped.pop_back();
    return shaped;
}

std::string ArabicShaper::FixMixed(std::string_view text) {
    std::string result;
    std::string arabic;
    for (const std::string& word : Split(text, ' ')) {
        const std::u32string characters = DecodeUtf8(word);
        // The middle character decides, so "(Play)" is Latin despite its brackets. Other words,
        // plain numbers included, are collected and shaped together, because their order among
        // themselves must be reversed too.
        if (!characters.empty() && IsLatinLetter(characters[characters.size() / 2]))
            result += Fix(std::exchange(arabic, {})) + word + ' ';
        else
            arabic += word + ' ';
    }
    return result + Fix(arabic);
}

std::string TextRtlConverter::SwitchRTL(std::string_view text) {
    // Decoded first, since reversing bytes would tear multi-byte characters apart.
    std::u32string characters = DecodeUtf8(text);
    std::ranges::reverse(characters);
    return EncodeUtf8(characters);
}

}  // namespace consent
