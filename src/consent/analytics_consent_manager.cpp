/*
 * Passes consent signals to the analytics service and keeps them for later when that service has
 * not started. SetConsentSignals and the retry task work together through _pending: the first
 * fills it on such a failure, the second waits a second and sends it again. ApplyConsentFromCmp
 * feeds the same path with the purposes that the consent form has stored.
 */
#include "consent/analytics_consent_manager.h"

#include "consent/consent_log.h"
#include "platform/consent_sdk.h"

namespace consent {
namespace {

constexpr std::string_view kTag = "[AnalyticsConsent]";
constexpr int MaxRetryAttempts = 60;

const char* Word(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void AnalyticsConsentManager::SetConsentSignals(platform::ConsentSignals signals) {
    if (!AnalyticsAvailable()) return Log("{} The analytics service was not found.", kTag);
    // Emptied before the attempt: newer signals replace older ones, and after a success a running
    // retry task finds nothing left and ends.
    _pending.reset();
    try {
        _analytics->SetConsent(signals);
        Log("{} Consent signals applied: analytics={} adStorage={} adUserData={} adPersonalization={}", kTag,
            Word(signals.analyticsStorage), Word(signals.adStorage), Word(signals.adUserData),
            Word(signals.adPersonalization));
        // Follows SetConsent, so that collection is not switched on before the signals are in
        // place. If SetConsent throws, this line is not reached.
        _analytics->SetCollectionEnabled(true);
    } catch (const platform::AnalyticsNotStarted&) {
        _pending = signals;
        LogWarning("{} The analytics service is not yet initialized. Will retry automatically.", kTag);
        // The retry task itself calls this method, so a repeated failure finds it running and only
        // refills _pending.
        if (!_retry.IsRunning()) _retry = Start(RetryPendingConsentAsync());
    } catch (const std::exception& failure) {
        // Other failures are not tried again, since _pending is already empty here.
        LogError("{} Failed to set consent: {}", kTag, failure.what());
    }
}

engine::Task AnalyticsConsentManager::RetryPendingConsentAsync() {
    for (int attempts = 0; _pending && attempts < MaxRetryAttempts; ++attempts) {
        co_await engine::RealSeconds(1);
        // Signals set from elsewhere during the wait may have got through and emptied _pending.
        if (!_pending) break;
        Log("{} Applying the pending consent after the analytics service's start.", kTag);
        SetConsentSignals(*_pending);
    }
    if (std::exchange(_pending, std::nullopt))
        LogWarning("{} Gave up waiting for the analytics service after {} s.", kTag, MaxRetryAttempts);
}

bool AnalyticsConsentManager::HasAnswerFromCmp() const {
    return !_preferences.GetString(platform::kPurposeConsentsKey).empty();
}

void AnalyticsConsentManager::ApplyConsentFromCmp() {
    const std::string purposes = _preferences.GetString(platform::kPurposeConsentsKey);
    if (purposes.empty()) return Log("{} IABTCF_PurposeConsents is empty, skipping consent apply.", kTag);
    // The string has one character per purpose, '1' for granted, so purpose 4 stands at index 3.
    // For "1001" both words are True; for "1" the length check makes purpose4 False.
    Log("{} IABTCF_PurposeConsents: {}, purpose1={}, purpose4={}", kTag, purposes, Word(purposes[0] == '1'),
        Word(purposes.size() >= 4 && purposes[3] == '1'));
    SetConsentSignals(platform::SignalsFromPurposes(purposes));
}

}  // namespace consent
