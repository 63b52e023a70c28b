#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
template <class T>
class Fields;
}

namespace consent {

// The terms window's texts in one language. Arabic and Hebrew come out in the order in which they are seen.
class UserConsentLanguage {
public:
    static void Describe(engine::Fields<UserConsentLanguage>& fields);

    bool IsArabic() const { return languageIso == ArabicIso; }
    bool IsHebrew() const { return languageIso == HebrewIso; }
    bool IsHindi() const { return languageIso == HindiIso; }
    bool IsThai() const { return languageIso == ThaiIso; }
    // Its lines are broken beforehand: wrapping would put them in the wrong order.
    bool GoesOverflow() const { return IsArabic() || IsHebrew(); }
    // The same language, whatever the region.
    bool FallbackIso(std::string_view iso) const;

    std::string Header() const { return Shown(GDPRHeader); }
    std::string Accept() const { return Shown(GDPRAcceptButton); }
    // A long label comes in two lines.
    std::string Terms() const;
    std::string Privacy() const;
    std::string Description(const std::string& companyName) const;

    std::string languageIso;

private:
    static constexpr std::string_view ArabicIso = "ar";
    static constexpr std::string_view HebrewIso = "iw-IL";
    static constexpr std::string_view HindiIso = "hi";
    static constexpr std::string_view ThaiIso = "th";

    std::string Shown(std::string_view text) const;

    std::string GDPRDescription;  // may hold "<companyname>"
    std::string GDPRAcceptButton;
    std::string GDPRHeader;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;
};

// The languages of the terms window, and the one in use.
class UserConsentLocalization {
public:
    static void Describe(engine::Fields<UserConsentLocalization>& fields);

    // English when there is no such language, or the device names none.
    void UseDeviceLanguage(std::string_view locale);
    // Throws when there is no such language.
    void SetLanguage(std::string_view code);
    const UserConsentLanguage& GetLocalization() const { return localizations.at(currentLanguageIndex); }

private:
    bool TrySetLanguage(std::string_view code);

    std::vector<UserConsentLanguage> localizations;
    size_t currentLanguageIndex = 0;
};

}  // namespace consent
