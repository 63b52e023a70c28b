#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class AssetNode;
template <class T>
class Fields;
}  // namespace engine

namespace platform {

// What the consent form says in one language. A right-to-left message has its lines broken by hand: wrapping would
// put them in the wrong order.
struct ConsentFormLanguage {
    static void Describe(engine::Fields<ConsentFormLanguage>& fields);

    std::string language;  // as a locale begins: "de", "iw"
    std::string title;
    std::string optionsTitle;  // of the form that the game's settings open again
    std::string message;
    std::string acceptAll;
    std::string refuseAll;
    bool rightToLeft = false;
};

// The consent form's languages: those of the terms window.
struct ConsentFormTexts {
    static constexpr std::string_view kName = "ui/system/consent_texts";
    static void Describe(engine::Fields<ConsentFormTexts>& fields);
    void Validate(const engine::AssetNode& node) const;

    // The locale's language ("de-DE"), or the first one when there is no such language.
    const ConsentFormLanguage& For(std::string_view locale) const;

    std::vector<ConsentFormLanguage> languages;
};

}  // namespace platform
