/*
 * Replaces codes by their meanings from left to right, then puts two Devanagari signs where
 * Unicode has them. A reph is placed while the result grows, since it looks back at characters
 * already decoded. The short i signs wait for a pass at the end, since they look ahead at
 * consonants that must be decoded first.
 */
#include "engine/ui/text/legacy_encoding.h"

#include <algorithm>

namespace engine {
namespace {

constexpr char32_t kShortI = U'\u093F';
constexpr char32_t kNukta = U'\u093C';
constexpr char32_t kVirama = U'\u094D';
constexpr std::u32string_view kReph = U"\u0930\u094D";

bool IsConsonant(char32_t c) {
    return (c >= U'\u0915' && c <= U'\u0939') || (c >= U'\u0958' && c <= U'\u095F');
}

bool IsSign(char32_t c) {
    return (c >= U'\u0900' && c <= U'\u0903') || (c >= U'\u093A' && c <= U'\u094C');
}

// The end of the consonants that viramas join from `at` on.
std::size_t ConjunctEnd(std::u32string_view text, std::size_t at) {
    // With क, virama, ष from 0 the result is 3: the virama is passed because a consonant follows.
    // A virama with no consonant after it stays outside.
    while (at < text.size() && IsConsonant(text[at])) {
        if (++at < text.size() && text[at] == kNukta) ++at;
        if (at + 1 >= text.size() || text[at] != kVirama || !IsConsonant(text[at + 1])) break;
        ++at;
    }
    return at;
}

// The first consonant of the syllable that `text` ends with.
std::size_t LastSyllable(std::u32string_view text) {
    std::size_t at = text.size();
    while (at > 0 && IsSign(text[at - 1])) --at;
    while (at > 0 && IsConsonant(text[at - 1])) {
        // Without a virama before it, this consonant opens the syllable. Otherwise the virama is
        // stepped over, and a nukta that sits between it and the earlier consonant.
        if (--at == 0 || text[at - 1] != kVirama) return at;
        if (--at > 0 && text[at - 1] == kNukta) --at;
    }
    return at;
}

void MoveShortISigns(std::u32string& text) {
    for (std::size_t at = text.find(kShortI); at != std::u32string::npos; at = text.find(kShortI, at)) {
        const std::size_t end = ConjunctEnd(text, at + 1);
        // Moves the sign from `at` to `end` - 1 and its consonants one place forward. With no
        // consonant after it nothing moves. The search goes on from `end`, so a moved sign is not
        // found twice.
        std::rotate(text.data() + at, text.data() + at + 1, text.data() + end);
        at = end;
    }
}

}  // namespace

void LegacyEncoding::Add(std::string_view code, std::string_view meaning) {
    const std::u32string characters = DecodeUtf8(code);
    // Counted in characters, not bytes, because Match() cuts its candidates from decoded text.
    _longestCode = std::max(_longestCode, characters.size());
    _meanings[characters] = DecodeUtf8(meaning);
}

std::pair<std::size_t, std::u32string_view> LegacyEncoding::Match(std::u32string_view text) const {
    for (std::size_t length = std::min(_longestCode, text.size()); length > 0; --length)
        if (const auto found = _meanings.find(text.substr(0, length)); found != _meanings.end())
            return {length, found->second};
    return {1, text.substr(0, 1)};
}

// Signs only move inside their syllable, so the styles can stay where they are.
RichText LegacyEncoding::Decode(const RichText& text) const {
    RichText result;
    for (std::size_t at = 0; at < text.characters.size();) {
        const auto [length, meaning] = Match(std::u32string_view(text.characters).substr(at));
        const std::size_t place = meaning == kReph ? LastSyllable(result.characters) : result.characters.size();
        result.characters.insert(place, meaning);
        // A meaning of several characters takes the style of the first character of its code.
        result.styles.resize(result.characters.size(), text.styles[at]);
        at += length;
    }
    MoveShortISigns(result.characters);
    return result;
}

}  // namespace engine
