#pragma once

#include <string>
#include <vector>

#include "engine/core/version.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

namespace engine {
template <class T>
class Fields;
}

namespace consent {

enum class EStep { GdprStep, CmpStep, AttStep, PrewarmedAttStep, SettingsCmpStep };

// What the publisher decides about the consent flow.
struct UserConsentSettings {
    static constexpr std::string_view GdprSettingsFileName = "UserConsentSettings";
    static void Describe(engine::Fields<UserConsentSettings>& fields);

    // Throws unless the terms come first, and the consent form and then the tracking step after them.
    void CheckSteps() const;
    bool IsCountryInGdprRegion(std::string_view country) const;

    std::string termsLink;
    std::string privacyLink;
    std::string companyName;
    engine::Sprite companyLogo;
    engine::Sprite topLogo;
    engine::Version TermsPrivacyVersion{{1, 0}};  // raising it asks every player again
    engine::Template popupTemplate;
    std::vector<EStep> steps;
    std::vector<std::string> cmpCountryCodes;  // until the publisher's server has sent a list
    std::vector<std::string> gdprRegionCountryCodes;
};

}  // namespace consent
