/*
 * Converts Devanagari into font codes in two stages. First, while the text is still Unicode,
 * quotes are paired, letters with a nukta are split, and the short i and the reph are moved to
 * where they are drawn. Then the table is applied, one pair after another over the whole text. The
 * moves need Unicode letters to find their way, so they cannot follow the table.
 */
#include "consent/text/unicode_to_kruti.h"

#include "consent/text/text_tools.h"
#include "engine/ui/text/rich_text.h"

namespace consent {
namespace {

using Text = std::u32string;
using Pair = std::pair<std::u32string_view, std::u32string_view>;

constexpr char32_t kShortI = U'\u093F';
constexpr char32_t kNukta = U'\u093C';
constexpr char32_t kVirama = U'\u094D';
// Ra and virama, the spelling of an r spoken before the next consonant.
constexpr std::u32string_view kReph = U"\u0930\u094D";
constexpr std::u32string_view kVowelSigns = U"ािीुूृेैोौं:ँॅ";
// Runs parallel to kWithoutNukta: the letter at an index here is the one at the same index there
// plus a nukta. Both lists must keep the same order.
constexpr std::u32string_view kWithNukta = U"\u0958\u0959\u095A\u095B\u095C\u095D\u095E\u095F\u0931\u0929";
constexpr std::u32string_view kWithoutNukta = U"कखगजडढफयरन";

// Applied in order. assets/fonts/hindi_legacy.json reads the codes back.
// clang-format off
constexpr Pair kCodes[] = {
    // Punctuation first: the letters below turn into the same characters.
    {U"‘", U"^"}, {U"’", U"*"}, {U"“", U"Þ"}, {U"”", U"ß"}, {U"(", U"¼"}, {U")", U"½"},
    {U"{", U"¿"}, {U"}", U"À"}, {U"=", U"¾"}, {U"।", U"A"}, {U"?", U"\\"}, {U"-", U"&"},
    {U",", U"]"}, {U".", U"-"}, {U"/", U"@"}, {U":", U"%"}, {U"् ", U"~ "},
    // Digits
    {U"०", U"å"}, {U"१", U"ƒ"}, {U"२", U"„"}, {U"३", U"…"}, {U"४", U"†"}, {U"५", U"‡"},
    {U"६", U"ˆ"}, {U"७", U"‰"}, {U"८", U"Š"}, {U"९", U"‹"},
    // Letters with a nukta
    {U"x", U"Û"}, {U"क़", U"d"}, {U"ख़", U"[k+"}, {U"ग़", U"x+"}, {U"ज़्", U"T+"}, {U"ज़", U"t+"},
    {U"ड़", U"M+"}, {U"ढ़", U"<+"}, {U"फ़", U"Q+"}, {U"य़", U";+"}, {U"ऱ", U"j+"}, {U"ऩ", U"u+"},
    // Conjuncts
    {U"त्त्", U"Ù"}, {U"त्त", U"Ùk"}, {U"क्त", U"ä"}, {U"दृ", U"–"}, {U"कृ", U"—"}, {U"ह्न", U"à"},
    {U"ह्य", U"á"}, {U"हृ", U"â"}, {U"ह्म", U"ã"}, {U"द्द", U"í"}, {U"क्ष्", U"{"}, {U"क्ष", U"{k"},
    {U"त्र्", U"«"}, {U"त्र", U"="}, {U"ज्ञ", U"K"}, {U"ट्र", U"Vª"}, {U"ड्र", U"Mª"}, {U"द्य", U"|"},
    {U"द्व", U"}"}, {U"श्र", U"J"}, {U"क्र", U"Ø"}, {U"फ्र", U"Ý"}, {U"द्ध", U")"}, {U"द्र", U"æ"},
    {U"प्र", U"ç"}, {U"रु", U"#"}, {U"रू", U":"}, {U"ट्ट", U"ê"}, {U"ट्ठ", U"ë"}, {U"ड्ड", U"ì"},
    {U"ड्ढ", U"ï"}, {U"्र", U"z"},
    // Vowels
    {U"ओ", U"vks"}, {U"औ", U"vkS"}, {U"आ", U"vk"}, {U"अ", U"v"}, {U"ई", U"bZ"}, {U"इ", U"b"},
    {U"उ", U"m"}, {U"ऊ", U"Å"}, {U"ऐ", U",s"}, {U"ए", U","}, {U"ऋ", U"_"},
    // Consonants, each half form before its full form
    {U"क्", U"D"}, {U"क", U"d"}, {U"ख्", U"["}, {U"ख", U"[k"}, {U"ग्", U"X"}, {U"ग", U"x"},
    {U"घ्", U"?"}, {U"घ", U"?k"}, {U"ङ", U"³"}, {U"च्", U"P"}, {U"च", U"p"}, {U"छ", U"N"},
    {U"ज्", U"T"}, {U"ज", U"t"}, {U"झ्", U"÷"}, {U"झ", U">"}, {U"ञ", U"¥"}, {U"ट", U"V"},
    {U"ठ", U"B"}, {U"ड", U"M"}, {U"ढ", U"<"}, {U"ण्", U"."}, {U"ण", U".k"}, {U"त्", U"R"},
    {U"त", U"r"}, {U"थ्", U"F"}, {U"थ", U"Fk"}, {U"द", U"n"}, {U"ध्", U"/"}, {U"ध", U"/k"},
    {U"न्", U"U"}, {U"न", U"u"}, {U"प्", U"I"}, {U"प", U"i"}, {U"फ्", U"¶"}, {U"फ", U"Q"},
    {U"ब्", U"C"}, {U"ब", U"c"}, {U"भ्", U"H"}, {U"भ", U"Hk"}, {U"म्", U"E"}, {U"म", U"e"},
    {U"य्", U"¸"}, {U"य", U";"}, {U"र", U"j"}, {U"ल्", U"Y"}, {U"ल", U"y"}, {U"ळ", U"G"},
    {U"व्", U"O"}, {U"व", U"o"}, {U"श्", U"'"}, {U"श", U"'k"}, {U"ष्", U"\""}, {U"ष", U"\"k"},
    {U"स्", U"L"}, {U"स", U"l"}, {U"ह्", U"º"}, {U"ह", U"g"},
    // Signs
    {U"ॉ", U"‚"}, {U"ो", U"ks"}, {U"ौ", U"kS"}, {U"ा", U"k"}, {U"ी", U"h"}, {U"ु", U"q"},
    {U"ू", U"w"}, {U"ृ", U"`"}, {U"े", U"s"}, {U"ै", U"S"}, {U"ं", U"a"}, {U"ँ", U"¡"},
    {U"ः", U"%"}, {U"ॅ", U"W"}, {U"ऽ", U"·"}, {U"ि", U"f"}, {U"़", U"+"}, {U"्", U"~"},
};
// clang-format on

void PairQuotes(Text& text, char32_t quote, char32_t opening, char32_t closing) {
    // Quotes alternate from the start of the text, so 'a' 'b' gets opening, closing, opening,
    // closing. An unpaired last one counts as opening.
    bool isOpen = false;
    for (char32_t& c : text)
        if (c == quote) c = (isOpen = !isOpen) ? opening : closing;
}

void SplitNuktaLetters(Text& text) {
    // The plain letter put at `at` is not in kWithNukta, so the search moves on.
    for (size_t at = 0; (at = text.find_first_of(kWithNukta, at)) != Text::npos;)
        text.replace(at, 1, {kWithoutNukta[kWithNukta.find(text[at])], kNukta});
}

// The sign is written before the consonants that it is spoken after.
void MoveShortISigns(Text& text) {
    // Index of the letter that ends just before `at`: one back, or two when a nukta stands
    // between.
    const auto letterBefore = [&](size_t at) { return at - (at >= 2 && text[at - 1] == kNukta ? 2 : 1); };
    // Begins at 1, because a sign at the very start has no letter to move before.
    for (size_t at = 1; (at = text.find(kShortI, at)) != Text::npos; ++at) {
        // Steps back over each consonant tied on by a virama. In स्थि the sign is at 3, `start`
        // goes from 2 to 0, and the result is f, स, virama, थ.
        size_t start = letterBefore(at);
        while (start >= 2 && text[start - 1] == kVirama) start = letterBefore(start - 1);
        // `start` lies before `at`, so erasing the sign does not shift it.
        text.erase(at, 1).insert(start, U"f");
    }
}

// The hook is written over the syllable that it is spoken before.
void MoveRephs(Text& text) {
    // A reph at the end of the text has no letter to sit on, so it stays and the table spells it
    // out.
    for (size_t at = 1; (at = text.find(kReph, at)) != Text::npos && at + kReph.size() < text.size();) {
        text.erase(at, kReph.size());
        // `at` is now the letter that followed the reph; the hook goes after it and its vowel
        // signs, or at the end of the text. धर्म becomes ध, म, Z.
        text.insert(std::min(text.find_first_not_of(kVowelSigns, at + 1), text.size()), U"Z");
    }
}

}  // namespace

std::string UnicodeToKruti::Convert(std::string_view unicode) {
    Text text = engine::DecodeUtf8(unicode);
    // Quotes come before the table, which itself writes ' and " as codes for श् and ष्; afterwards
    // the two could not be told apart.
    PairQuotes(text, U'\'', U'^', U'*');
    PairQuotes(text, U'"', U'ß', U'Þ');
    SplitNuktaLetters(text);
    // Before MoveRephs, since this step recognises a reph by its virama and carries the sign over
    // it as well: र्मि becomes f, र्, म and then f, म, Z.
    MoveShortISigns(text);
    MoveRephs(text);
    // Each pair also sees what earlier pairs wrote, so order matters: "." may become "-" only
    // after "-" has become "&". The f and Z placed by the moves are in no left column and pass
    // unchanged.
    for (const auto& [letters, code] : kCodes) text = ReplaceAll(std::move(text), letters, code);
    return engine::EncodeUtf8(text);
}

}  // namespace consent
