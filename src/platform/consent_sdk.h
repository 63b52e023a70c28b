#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/analytics_sdk.h"

namespace platform {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class PrivacyOptionsRequirement { Unknown = 0, NotRequired = 1, Required = 2 };

struct FormError {
    std::string message;
};

// The consent-management service, whose form asks what the player's data may be used for. Callbacks run once, later,
// on the main thread, with an error or with nothing.
class IConsentSdk {
public:
    using Done = std::function<void(std::optional<FormError>)>;

    virtual ~IConsentSdk() = default;

    virtual void UpdateConsentInfo(Done done) = 0;
    virtual ConsentStatus Status() const = 0;
    virtual PrivacyOptionsRequirement PrivacyOptionsStatus() const = 0;
    // Forgets the stored answer.
    virtual void Reset() = 0;

    virtual void LoadForm(Done done) = 0;
    // Both need a loaded form, and answer when the player has closed it.
    virtual void ShowForm(Done done) = 0;
    virtual void ShowPrivacyOptionsForm(Done done) = 0;
};

// The preference in which the form leaves its answer: a "0" or "1" for each purpose, from purpose 1 on.
inline constexpr std::string_view kPurposeConsentsKey = "IABTCF_PurposeConsents";

// Purpose 1 (storing information on the device) decides three of the signals; personalised ads need purpose 4 too.
constexpr ConsentSignals SignalsFromPurposes(std::string_view purposes) {
    const bool storage = purposes.starts_with('1');
    const bool profiles = purposes.size() >= 4 && purposes[3] == '1';
    return {storage, storage, storage, storage && profiles};
}

// Where the publisher's servers tell the player's country and the countries that need the form.
struct ConsentEndpoints {
    std::string geoIpUrl;
    std::string countriesUrl;
};

}  // namespace platform
