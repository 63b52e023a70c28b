#include "consent/steps/settings_cmp_callback_dispatcher.h"

#include "engine/scene/registry.h"

namespace consent {

static const engine::Registered<SettingsCMPMainThreadCallbackDispatcher> registered;

void SettingsCMPMainThreadCallbackDispatcher::OnAfterFrame() {
    if (!_callbackResult) return;
    Object().Destroy();  // first, so that a callback that throws is not called again
    if (_wasShownSuccessfullyCallback) _wasShownSuccessfullyCallback(*_callbackResult);
}

}  // namespace consent
