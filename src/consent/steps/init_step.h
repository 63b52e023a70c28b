#pragma once

#include "consent/steps/base_step.h"

namespace consent {

// Decides whether this player must see the consent form: from the country, the last answer and the consent service.
class InitStep : public BaseStep {
public:
    using BaseStep::BaseStep;
    engine::Task DoStep() override;

private:
    void DecideNotRequired(const std::string& region);
    engine::Task AskConsentService();
    void ConsentInfoUpdateCallback(const std::optional<platform::FormError>& error);

    bool _timedOut = false;
};

}  // namespace consent
