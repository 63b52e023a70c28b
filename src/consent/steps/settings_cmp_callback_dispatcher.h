#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"

namespace consent {

// Hands the result of a form to its callback once the frame's updates are over, and then removes its own object.
class SettingsCMPMainThreadCallbackDispatcher : public engine::Component {
public:
    void SetCallback(std::function<void(bool wasShown)> callback) {
        _wasShownSuccessfullyCallback = std::move(callback);
    }
    void SetReadyToCallback(bool result) { _callbackResult = result; }

private:
    void OnAfterFrame() override;

    std::optional<bool> _callbackResult;
    std::function<void(bool)> _wasShownSuccessfullyCallback;
};

}  // namespace consent
