/*
 * Drives the consent manager from a scene: it wipes the stored state, starts the flow on the first
 * frame, and passes the bound actions on to the manager. Construct has to run before the first
 * frame, because the frame methods use its three references unchecked.
 */
#include "consent/consent_log.h"
#include "consent/user_consent_manager.h"
#include "engine/scene/registry.h"

namespace consent {

using namespace engine;

// For a scene in which the library is tried by itself: forgets EVERYTHING stored on the device and runs the flow.
class TestUserConsent : public Component {
public:
    static void Describe(Fields<TestUserConsent>& fields) {
        fields.Add("settingsButton", &TestUserConsent::settingsButton)
            .Bindable("ShowCmp", &TestUserConsent::ShowCmp)
            .Bindable("ShowTerms", &TestUserConsent::ShowTerms)
            .Bindable("RemoveConsent", &TestUserConsent::RemoveConsent);
    }

    void Construct(UserConsentManager& manager, platform::IPreferences& preferences, platform::IConsentSdk& sdk) {
        _manager = manager;
        _preferences = &preferences;
        _sdk = &sdk;
    }

private:
    void OnFirstFrame() override {
        // Both wipes come before StartFlow, which would otherwise find the answers of the last
        // run. DeleteAll takes every preference, not just those of consent.
        _preferences->DeleteAll();
        _sdk->Reset();
        _manager->StartFlow([] { consent::Log("Finish callback!"); });
    }
    // Asked anew each frame, so the button follows changes made by the flow or by RemoveConsent.
    void OnFrame() override { settingsButton->SetActive(_manager->NeedShowCmpButton()); }
    void ShowCmp() { _manager->ShowCmpFromSettings(); }
    void ShowTerms() { _manager->ShowGdprInGameUI(true); }
    void RemoveConsent() { _manager->RemoveConsent(); }

    Ref<SceneObject> settingsButton;

    Ref<UserConsentManager> _manager;
    platform::IPreferences* _preferences = nullptr;
    platform::IConsentSdk* _sdk = nullptr;
};

static const Registered<TestUserConsent> registered;

}  // namespace consent
