/*
 * Picks the language of the terms window and prepares its texts for display.
 * UserConsentLocalization matches a locale against its list and keeps the index of the entry in
 * use. That entry trims its texts, puts Arabic and Hebrew into visual order, and breaks long
 * labels and the Arabic description into lines. The breaking comes after the shaping, so it works
 * on text whose first words stand at the right.
 */
#include "consent/text/user_consent_localization.h"

#include "consent/consent_log.h"
#include "consent/text/right_to_left.h"
#include "consent/text/text_tools.h"
#include "engine/scene/registry.h"
#include "engine/ui/text/rich_text.h"

namespace consent {
namespace {

using engine::DecodeUtf8;
using engine::EncodeUtf8;

const engine::Registered<UserConsentLocalization> registered;

constexpr std::string_view EnglishIso = "en-US";
constexpr std::string_view PlaceholderCompany = "<companyname>";
constexpr size_t kLongLabel = 18;        // characters
constexpr size_t kLongCompanyName = 12;  // characters
constexpr size_t kArabicLineLength = 36;
// Already in the order in which it is seen.
constexpr std::string_view kHebrewDescription =
    "ינא ,וז היצקילפאב שומיש ידי לע\nשומישה יאנתל יתמכסה תא עיבמ\nרשאמו Halcyra Games לש\n.תויטרפה תוינידמ תא יתארקש";

std::string_view LanguageOf(std::string_view iso) {
    return iso.substr(0, iso.find('-'));
}

// The language and the region, in lower case and without whatever follows them.
std::string GetLanguageIso(std::string_view locale) {
    // Cuts at the second hyphen: "en-US-posix" gives "en-us". For a bare "en" the search starts
    // past the end, finds nothing, and the whole text is kept.
    return ToLowerAscii(locale.substr(0, locale.find('-', LanguageOf(locale).size() + 1)));
}

std::string InTwoLinesWhenLong(std::string label) {
    const size_t blank = label.rfind(' ');
    // The length is counted in characters, not bytes, and the last blank becomes the break: "Terms
    // and Conditions", with 20, puts "Conditions" on the second line. A label without a blank
    // stays as it is.
    if (DecodeUtf8(label).size() >= kLongLabel && blank != std::string::npos) label[blank] = '\n';
    return label;
}

// The text is one line in visual order, so it is read, and broken, from its right end.
std::string BreakArabic(std::u32string text, const std::u32string& companyName) {
    if (const size_t name = text.find(companyName); !companyName.empty() && name != std::u32string::npos) {
        // What stands right of the name is read before it, so this break starts a new line with a
        // long name. It is inserted before the other one, which lies further left and would shift
        // `name`.
        if (companyName.size() >= kLongCompanyName) text.insert(name + companyName.size(), U"\n");
        // One place before the name, so that the blank there stays on the name's line and is
        // trimmed.
        if (name > 0) text.insert(name - 1, U"\n");
    }
    std::string lines;
    while (!text.empty()) {
        // Without a line break rfind gives npos, and adding 1 wraps it to 0, the start of the
        // text.
        size_t start = text.rfind(U'\n') + 1;
        if (text.size() - start > kArabicLineLength)
            start = std::max(start, text.find(U' ', text.size() - kArabicLineLength) + 1);
        lines.append(Trim(EncodeUtf8(text.substr(start)))) += '\n';
        // Removes the blank or line break before the line too; a line that began at 0 was the
        // last.
        text.erase(start == 0 ? 0 : start - 1);
    }
    return std::string(Trim(lines));
}

}  // namespace

void UserConsentLanguage::Describe(engine::Fields<UserConsentLanguage>& fields) {
    fields.Add("languageIso", &UserConsentLanguage::languageIso)
        .Add("GDPRDescription", &UserConsentLanguage::GDPRDescription)
        .Add("GDPRAcceptButton", &UserConsentLanguage::GDPRAcceptButton)
        .Add("GDPRHeader", &UserConsentLanguage::GDPRHeader)
        .Add("GDPRTermsButton", &UserConsentLanguage::GDPRTermsButton)
        .Add("GDPRPrivacyButton", &UserConsentLanguage::GDPRPrivacyButton);
}

bool UserConsentLanguage::FallbackIso(std::string_view iso) const {
    return LanguageOf(iso) == LanguageOf(languageIso);
}

std::string UserConsentLanguage::Terms() const {
    return InTwoLinesWhenLong(Shown(GDPRTermsButton));
}

std::string UserConsentLanguage::Privacy() const {
    return InTwoLinesWhenLong(Shown(GDPRPrivacyButton));
}

std::string UserConsentLanguage::Description(const std::string& companyName) const {
    // This text is already in visual order, so it bypasses Shown, which would reverse it again.
    // GDPRDescription is not read for Hebrew.
    if (IsHebrew()) return ReplaceAll(std::string(kHebrewDescription), "Halcyra Games", companyName);
    // The name goes in before shaping, so that it is ordered along with the sentence. BreakArabic
    // then looks for it in the shaped text, and breaks by length alone if shaping has altered it.
    const std::string text = Shown(ReplaceAll(GDPRDescription, PlaceholderCompany, companyName));
    return IsArabic() ? BreakArabic(DecodeUtf8(text), DecodeUtf8(companyName)) : text;
}

std::string UserConsentLanguage::Shown(std::string_view text) const {
    text = Trim(text);
    return IsArabic() ? ArabicShaper::Fix(text) : IsHebrew() ? TextRtlConverter::SwitchRTL(text) : std::string(text);
}

void UserConsentLocalization::Describe(engine::Fields<UserConsentLocalization>& fields) {
    fields.Add("localizations", &UserConsentLocalization::localizations);
}

void UserConsentLocalization::UseDeviceLanguage(std::string_view locale) {
    const std::string code = GetLanguageIso(locale);
    Log("Lang ISO {}", code);
    if (TrySetLanguage(code)) return;
    if (code.empty())
        Log("locale null");
    else
        LogError("Can't find language with iso {}!", code);
    // Throws if the list has no English entry either.
    SetLanguage(EnglishIso);
}

void UserConsentLocalization::SetLanguage(std::string_view code) {
    if (!TrySetLanguage(ToLowerAscii(code)))
        throw std::invalid_argument(fmt::format("{}There is no language {}", kLogPrefix, code));
}

// Expects `code` in lower case. An exact match anywhere in the list wins over an earlier entry of
// the same language; failing that, "en-gb" settles for "en-US". When nothing matches, the index
// stays as it was.
bool UserConsentLocalization::TrySetLanguage(std::string_view code) {
    auto found =
        std::ranges::find_if(localizations, [&](const auto& each) { return ToLowerAscii(each.languageIso) == code; });
    if (found == localizations.end())
        found = std::ranges::find_if(localizations, [&](const auto& each) { return each.FallbackIso(code); });
    if (found == localizations.end()) return false;
    currentLanguageIndex = found - localizations.begin();
    return true;
}

}  // namespace consent
