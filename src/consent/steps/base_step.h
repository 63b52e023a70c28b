#pragma once

#include "consent/analytics_consent_manager.h"
#include "consent/region_lookup.h"
#include "consent/user_consent_context.h"
#include "consent/user_consent_settings.h"

namespace consent {

// What the steps work with. The manager owns all of it.
struct StepServices {
    const UserConsentSettings& settings;
    UserConsentContext& context;
    AnalyticsConsentManager& analytics;
    platform::IConsentSdk& sdk;
    WebServices web;
    std::function<engine::TaskOf<bool>()> askForTerms;  // true once they are accepted
};

// One step of the consent flow.
class BaseStep : public engine::Owner {
public:
    explicit BaseStep(const StepServices& services) : _services(services), _context(services.context) {}

    virtual bool IsStepReadyToDo() const { return true; }
    virtual engine::Task DoStep() = 0;

protected:
    // The init step has neither decided nor failed.
    bool IsVerdictOpen() const {
        return _context.CmpConsentStatus == platform::ConsentStatus::Unknown && !_context.CmpInitializationError;
    }

    const StepServices& _services;
    UserConsentContext& _context;
};

}  // namespace consent
