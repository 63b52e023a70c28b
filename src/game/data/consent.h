/*
 * Holds two consent flags in memory, read from the preferences at construction, and writes both
 * back on every change.
 */
#pragma once

#include "game/data/device_record.h"
#include "game/data/i_consent.h"

namespace game {

// These values apply when nothing is stored yet or the stored text cannot be read.
struct LocalConsentData {
    bool AnalyticsConsent = true;
    bool AdvertisingConsent = true;

    // The strings are the names in the stored text, so renaming one loses the choice saved under
    // it.
    static void Members(auto& record, auto&& member) {
        member("AnalyticsConsent", record.AnalyticsConsent);
        member("AdvertisingConsent", record.AdvertisingConsent);
    }
};

// Keeps the player's consent in the preference store.
class Consent final : public IConsent {
public:
    // DeviceRecord keeps a reference to the preferences, so they must outlive this object.
    explicit Consent(platform::IPreferences& preferences) : _localData(preferences, "consent_data") {}

    bool AnalyticsConsent() const override { return _localData->AnalyticsConsent; }
    void SetAnalyticsConsent(bool consent) override {
        _localData->AnalyticsConsent = consent;
        _localData.Write();
    }

    bool AdvertisingConsent() const override { return _localData->AdvertisingConsent; }
    void SetAdvertisingConsent(bool consent) override {
        _localData->AdvertisingConsent = consent;
        _localData.Write();
    }

private:
    DeviceRecord<LocalConsentData> _localData;
};

}  // namespace game
