/*
 * Holds the consent form's wording per language, read through the described fields, and picks the
 * entry that suits a locale.
 */
#include "platform/desktop/views/consent_form_texts.h"

#include "engine/scene/registry.h"

namespace platform {

static const engine::Registered<ConsentFormTexts> registered;

void ConsentFormLanguage::Describe(engine::Fields<ConsentFormLanguage>& fields) {
    fields.Add("language", &ConsentFormLanguage::language)
        .Add("title", &ConsentFormLanguage::title)
        .Add("optionsTitle", &ConsentFormLanguage::optionsTitle)
        .Add("message", &ConsentFormLanguage::message)
        .Add("acceptAll", &ConsentFormLanguage::acceptAll)
        .Add("refuseAll", &ConsentFormLanguage::refuseAll)
        .Add("rightToLeft", &ConsentFormLanguage::rightToLeft);
}

void ConsentFormTexts::Describe(engine::Fields<ConsentFormTexts>& fields) {
    fields.Add("languages", &ConsentFormTexts::languages);
}

void ConsentFormTexts::Validate(const engine::AssetNode& node) const {
    // For falls back to the first entry, so an empty list would leave it nothing to return.
    if (languages.empty()) node.Fail("the form needs at least one language");
}

const ConsentFormLanguage& ConsentFormTexts::For(std::string_view locale) const {
    // "de-DE" becomes "de"; a locale without a hyphen is used whole.
    const std::string_view language = locale.substr(0, locale.find('-'));
    const auto found = std::ranges::find(languages, language, &ConsentFormLanguage::language);
    // The reference points into languages and is valid only as long as this object keeps that list
    // unchanged.
    return found == languages.end() ? languages.front() : *found;
}

}  // namespace platform
