#pragma once

#include "engine/core/task.h"
#include "platform/analytics_sdk.h"
#include "platform/preferences.h"

namespace consent {

// Tells the analytics service, when there is one, what the player allows. Until the service has started, the newest
// signals are tried again every second, for a minute.
class AnalyticsConsentManager : public engine::Owner {
public:
    AnalyticsConsentManager(platform::IPreferences& preferences, platform::IAnalyticsSdk* analytics)
        : _preferences(preferences), _analytics(analytics) {}

    bool AnalyticsAvailable() const { return _analytics != nullptr; }
    void SetConsent(bool granted) { SetConsentSignals(platform::ConsentSignals::All(granted)); }
    void SetConsentSignals(platform::ConsentSignals signals);

    bool HasAnswerFromCmp() const;
    // From what the consent form has stored; without that, nothing is sent.
    void ApplyConsentFromCmp();

private:
    engine::Task RetryPendingConsentAsync();

    platform::IPreferences& _preferences;
    platform::IAnalyticsSdk* _analytics;
    std::optional<platform::ConsentSignals> _pending;
    engine::Routine _retry;
};

}  // namespace consent
