/*
 * Walks the consent steps in the order that the settings list them, and afterwards opens the terms
 * window or the consent form again on request. RunFlow guards RunSteps and reports the end to the
 * caller, whatever the steps did. The steps get ShowTerms as a callback in the shared _services,
 * so the start-up flow and the settings open the same window. Answers go into _context, which the
 * queries read.
 */
#include "consent/user_consent_manager.h"

#include "consent/branch.h"
#include "consent/consent_log.h"
#include "consent/text/user_consent_localization.h"
#include "consent/window/gdpr_window_controller.h"
#include "engine/scene/fields.h"

namespace consent {
namespace {

using engine::Assets;
using engine::Routine;
using engine::Task;

const engine::Version ManagerVersion{{6, 1, 1}};
// Appears only in the start-up log line.
const engine::Version CmpSdkVersion{{10, 3, 0}};
constexpr std::string_view GdprLocalizationFileName = "UserConsentLocalization";

// Runs as the first of the constructor's own initialisers, so a missing asset stops construction
// before the context, the analytics and the services are built.
engine::Asset<UserConsentSettings> LoadSettings() {
    if (!Assets::Exists(UserConsentSettings::GdprSettingsFileName))
        throw engine::AssetError(
            fmt::format("{}The consent settings cannot be found among the resources.", kLogPrefix));
    return Assets::Load<UserConsentSettings>(UserConsentSettings::GdprSettingsFileName);
}

}  // namespace

// Members are built in the order in which the class declares them: _services takes *_settings,
// _context and _analytics, and each step takes _services. Moving a declaration in the header would
// hand out members that are not yet constructed.
UserConsentManager::UserConsentManager(platform::IPreferences& preferences, platform::IConsentSdk& sdk,
                                       platform::IDevice& device, platform::IHttpClient& http,
                                       platform::ConsentEndpoints& endpoints, platform::IAnalyticsSdk* analytics)
    : _settings(LoadSettings()),
      _localization(Assets::Load<UserConsentLocalization>(GdprLocalizationFileName)),
      _context(preferences, ManagerVersion),
      _analytics(preferences, analytics),
      _services{*_settings, _context, _analytics, sdk, WebServices(http, device, preferences, endpoints), [this] {
                    // False marks the window as part of the flow, so accepting it stores the
                    // consent.
                    return ShowTerms(false);
                }} {
    _localization->UseDeviceLanguage(device.Locale());
    // Throws when the steps are in a wrong order. Instance is set only after this, so a rejected
    // manager is not published.
    _settings->CheckSteps();
    Log("{} version initialized!", ManagerVersion.ToString());
    Log("Consent service {} initialized!", CmpSdkVersion.ToString());
    Instance = this;
}

// A step that throws a std::exception ends the remaining steps but not the flow: the failure is
// logged and the callback still runs, so the caller is not left waiting. The callback may be
// empty, and it is called outside the try block, so its own exceptions are not taken for a step's.
Task UserConsentManager::RunFlow(engine::Action onFlowFinished) {
    try {
        co_await RunSteps();
        Log("Varnel flow finished!");
    } catch (const std::exception& failure) {
        LogError("Varnel flow exception: {0}", failure.what());
    }
    if (onFlowFinished) onFlowFinished();
}

Task UserConsentManager::RunSteps() {
    // Initialisation is not awaited here, so the first steps need not wait for it. The Join after
    // the loop keeps the flow from finishing before it is done.
    Branch init(_initStep.DoStep());
    for (const EStep kind : _settings->steps) {
        BaseStep* const step = FindStep(kind);
        // Readiness is asked when the step's turn comes, so it can depend on what the earlier
        // steps stored. With the steps GdprStep, CmpStep, AttStep, the last one gets null from
        // FindStep and is logged as skipped.
        if (!step || !step->IsStepReadyToDo()) {
            Log("Varnel.Steps.{0} is skipped!", engine::EnumName(kind));
            continue;
        }
        co_await step->DoStep();
        // Raised only for a step that ran to its end; skipped steps raise nothing.
        VarnelStepFinishedCallback.Raise(engine::EnumName(kind));
    }
    co_await init.Join();
}

// The tracking steps have nothing to do here.
BaseStep* UserConsentManager::FindStep(EStep kind) {
    switch (kind) {
        case EStep::GdprStep: return &_gdprStep;
        case EStep::CmpStep: return &_cmpStep;
        case EStep::SettingsCmpStep: return &_settingsCmpStep;
        default: return nullptr;
    }
}

// Wants an earlier answer that still counts, so it cannot hold together with
// CmpIsReadyButNotShown, which wants the opposite. One initialisation error hides the button for
// the rest of the run.
bool UserConsentManager::NeedShowCmpButton() const {
    return _settingsCmpStep.IsStepReadyToDo() && !_context.CmpInitializationError &&
           _services.web.device.IsInternetReachable() && _context.CmpEverShown();
}

// Unknown is the status at the start, so this is false until a status has been set. As an answer
// counts for 30 days only, it can be true again for a player who answered long ago.
bool UserConsentManager::CmpIsReadyButNotShown() const {
    return _context.CmpConsentStatus != platform::ConsentStatus::Unknown && !_context.CmpInitializationError &&
           !_context.CmpEverShown();
}

// Gives back an empty routine when there is nothing to show.
Routine UserConsentManager::TryShowCmpIfNeverShown() {
    if (!CmpIsReadyButNotShown()) {
        Log("Showing CMP if it wasn't ever shown before called. Seems like it was shown or not ready, or not "
            "necessary!");
        return {};
    }
    Log("Showing CMP if it wasn't ever shown before called. Seems like it wasn't shown and ready!");
    return ShowCmpFromSettings();
}

Routine UserConsentManager::ShowGdprInGameUI(bool fromSettings, std::string_view languageCode) {
    // An empty code keeps the language in use. A given one stays set for later windows too, since
    // they share _localization.
    if (!languageCode.empty()) _localization->SetLanguage(languageCode);
    return Start(ShowTermsAndForget(fromSettings));
}

// Drops the answer, as a caller from the settings gets only a routine to wait on.
Task UserConsentManager::ShowTermsAndForget(bool fromSettings) {
    co_await ShowTerms(fromSettings);
}

// A window that goes in any other way than by its button, as at quitting, has not been accepted.
engine::TaskOf<bool> UserConsentManager::ShowTerms(bool fromSettings) {
    const engine::Ref window = engine::Instantiate<GDPRWindowController>(_settings->popupTemplate);
    // Overwritten by each new window, which is why the callback below compares before it clears.
    _activeGdprWindowController = window;
    _activeGdprWindowFromSettings = fromSettings;
    // Shared between this coroutine and the callback held by the window, as either may end before
    // the other. It also tells an accepted window from one that merely vanished, since both end
    // the loop.
    const auto accepted = std::make_shared<bool>(false);
    const engine::Action accept = WhileAlive([this, accepted, fromSettings, window] {
        *accepted = true;
        window->Object().Destroy();
        // A newer window may have taken this place; clearing it then would make CloseGdprInGameUI
        // miss that one.
        if (_activeGdprWindowController == window) _activeGdprWindowController = nullptr;
        if (fromSettings) return;
        // Stored within the click itself, before the loop wakes on a later frame, so whoever
        // awaits ShowTerms finds the consent already saved.
        _context.SetGdprConsent(true);
        Log("GDPR consent received!");
    });
    window->Initialize(accept, _localization->GetLocalization(), *_settings);
    if (!fromSettings) Log("GDPR window is shown! Wait for confirmation");
    while (window && !*accepted) co_await engine::NextFrame();
    co_return *accepted;
}

bool UserConsentManager::CloseGdprInGameUI() {
    if (!_activeGdprWindowController) {
        Log("GDPR window controller not initialized!");
        return false;
    }
    // Close runs the accept callback, so closing a start-up window here would store a consent that
    // the player never gave.
    if (!_activeGdprWindowFromSettings) {
        Log("Active GDPR window was not opened from settings!");
        return false;
    }
    _activeGdprWindowController->Close();
    return true;
}

// Stores a refusal, drops the form's answer and resets the SDK. It opens no window; asking again
// is left to a later call.
void UserConsentManager::RemoveConsent() {
    _context.SetGdprConsent(false);
    _context.ResetCmpAnswered();
    _services.sdk.Reset();
}

}  // namespace consent
