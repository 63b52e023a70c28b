#pragma once

namespace game {

// What the player has agreed to. It stays on the device; the setters store at once.
class IConsent {
public:
    virtual ~IConsent() = default;

    virtual bool AnalyticsConsent() const = 0;
    virtual void SetAnalyticsConsent(bool consent) = 0;
    virtual bool AdvertisingConsent() const = 0;
    virtual void SetAdvertisingConsent(bool consent) = 0;
};

}  // namespace game
