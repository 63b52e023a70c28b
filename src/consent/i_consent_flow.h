#pragma once

#include <functional>

namespace consent {

// The consent flow, as an application's start-up runs it.
class IConsentFlow {
public:
    virtual ~IConsentFlow() = default;

    // Returns at once. `onFlowFinished` runs exactly once, however the flow ends.
    virtual void StartFlow(std::function<void()> onFlowFinished) = 0;
    // The player has accepted the terms and the privacy policy.
    virtual bool GdprConsent() const = 0;
};

}  // namespace consent
