#pragma once

#include "consent/i_consent_flow.h"
#include "consent/steps/form_steps.h"
#include "consent/steps/gdpr_step.h"
#include "consent/steps/init_step.h"
#include "engine/scene/assets.h"

namespace consent {

class GDPRWindowController;
class UserConsentLocalization;

enum class ATTManagerAuthorizationStatus { NotDetermined, Authorised, Denied, Restricted };

// The front of the consent library: runs the flow at start-up and serves the settings. One for the process.
// What it shows runs on by itself, also when the routine that awaited it has ended.
class UserConsentManager : public engine::Owner, public IConsentFlow {
public:
    static inline engine::Ref<UserConsentManager> Instance;

    // Throws when the settings asset is missing or its steps are out of order.
    UserConsentManager(platform::IPreferences& preferences, platform::IConsentSdk& sdk, platform::IDevice& device,
                       platform::IHttpClient& http, platform::ConsentEndpoints& endpoints,
                       platform::IAnalyticsSdk* analytics);

    void StartFlow(engine::Action onFlowFinished) override { Start(RunFlow(std::move(onFlowFinished))); }
    bool GdprConsent() const override { return _context.GdprConsent(); }
    const UserConsentContext& Context() const { return _context; }

    bool NeedShowCmpButton() const;
    engine::Routine ShowCmpFromSettings() { return Start(_settingsCmpStep.DoStep()); }
    bool CmpIsReadyButNotShown() const;
    engine::Routine TryShowCmpIfNeverShown();

    // The routine ends with the window. Opened from the settings, accepting it stores nothing.
    engine::Routine ShowGdprInGameUI(bool fromSettings, std::string_view languageCode = {});
    // Only a window that was opened from the settings.
    bool CloseGdprInGameUI();
    void RemoveConsent();

    // Permission to track is asked for on no system that the game runs on.
    static bool IsIosAttVersion() { return false; }
    static ATTManagerAuthorizationStatus CheckATTStatus() { return ATTManagerAuthorizationStatus::Authorised; }

    engine::Event<std::string_view> VarnelStepFinishedCallback;  // with the step's name

private:
    engine::Task RunFlow(engine::Action onFlowFinished);
    engine::Task RunSteps();
    BaseStep* FindStep(EStep kind);
    engine::TaskOf<bool> ShowTerms(bool fromSettings);
    engine::Task ShowTermsAndForget(bool fromSettings);

    engine::Asset<UserConsentSettings> _settings;
    engine::Asset<UserConsentLocalization> _localization;
    UserConsentContext _context;
    AnalyticsConsentManager _analytics;
    StepServices _services;
    InitStep _initStep{_services};
    GdprStep _gdprStep{_services};
    CmpStep _cmpStep{_services};
    SettingsCmpStep _settingsCmpStep{_services};

    engine::Ref<GDPRWindowController> _activeGdprWindowController;
    bool _activeGdprWindowFromSettings = false;
};

}  // namespace consent
