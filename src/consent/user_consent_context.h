#pragma once

#include "engine/core/version.h"
#include "platform/consent_sdk.h"
#include "platform/preferences.h"

namespace consent {

// What is known of the player's consent: the answers kept on the device, and the state of this run.
class UserConsentContext {
public:
    UserConsentContext(platform::IPreferences& preferences, engine::Version libraryVersion)
        : _preferences(preferences), _version(std::move(libraryVersion)) {}

    bool GdprConsent() const;
    void SetGdprConsent(bool accepted);
    bool GdprEverAnswered() const;
    bool IsTermsPrivacyVersionMatch(const engine::Version& version) const;
    void SaveTermsPrivacyVersion(const engine::Version& version);

    // The consent form was answered less than 30 days ago.
    bool CmpEverShown() const;
    void SetCmpAnswered();
    void ResetCmpAnswered();

    bool AttEverAnswered() const;
    void SetAttAnswered();
    void SaveVersionOfVarnelAsCurrent();

    platform::ConsentStatus CmpConsentStatus = platform::ConsentStatus::Unknown;
    bool CmpInitializationError = false;  // stays set for the rest of the run
    bool IsGdprShownThisTime = false;
    bool IsCmpShownThisTime = false;

private:
    void Store(std::string_view key, std::string_view text);

    platform::IPreferences& _preferences;
    engine::Version _version;
};

}  // namespace consent
