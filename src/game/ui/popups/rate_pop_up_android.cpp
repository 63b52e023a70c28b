/*
 * Asks for a store rating through the platform's dialog, one second after a request. A single
 * instance serves the static RequestStoreReview, and its answers come back through the dialog's
 * completion event. An answer other than a reminder is kept in the preferences and silences later
 * requests.
 */
#include "game/ui/popups/rate_pop_up_android.h"

#include "engine/core/application.h"
#include "engine/scene/registry.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace game {

static const Registered<RatePopUpAndroid> registered;

constexpr const char* kAnsweredKey = "AndriodRated";  // spelled as players' devices have it

void RatePopUpAndroid::Describe(Fields<RatePopUpAndroid>& fields) {
    fields.Add("applicationId", &RatePopUpAndroid::applicationId);
}

void RatePopUpAndroid::Construct(platform::IRateDialog& dialog, platform::IDevice& device,
                                 platform::IPreferences& preferences) {
    _dialog = &dialog;
    _device = &device;
    _preferences = &preferences;
}

void RatePopUpAndroid::OnCreate() {
    // A later scene may bring its own copy; it removes itself and leaves Instance to the first.
    if (Instance) return Object().Destroy();
    Instance = this;
    // Detached first, so that it does not go down with a parent that belongs to the scene.
    Object().SetParent(nullptr);
    Object().KeepAcrossScenes();
}

void RatePopUpAndroid::RequestStoreReview() {
    constexpr double kDelaySeconds = 1;
    // Without an instance the request is dropped, not queued.
    if (Instance) Instance->AfterReal(kDelaySeconds, [] { Instance->ShowDialogIfUnanswered(); });
}

void RatePopUpAndroid::ShowDialogIfUnanswered() {
    // Tested after the delay, so the state at that moment counts. Being offline records nothing,
    // and a later request can still ask.
    if (!_device->IsInternetReachable() || _preferences->GetInt(kAnsweredKey, 0) != 0) return;
    const std::string_view product = Application::ProductName();
    const std::string message = fmt::format(
        "If you enjoy playing {}, please take a moment to review it. It wont take more than a minute. Thanks", product);
    _dialog->Show(fmt::format("Rate {}", product), message, "market://details?id=" + applicationId);
}

void RatePopUpAndroid::OnAnswer(platform::RateAnswer answer) {
    using enum platform::RateAnswer;
    // Rated and Declined both store 1; Remind leaves the key alone, so the next request shows the
    // dialog again.
    if (answer != Remind) _preferences->SetInt(kAnsweredKey, 1);
    Log::Info("{} Button pressed", answer == Rated ? "Rate" : answer == Remind ? "Remind" : "Declined");
}

}  // namespace game
