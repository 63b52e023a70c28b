#pragma once

#include <string>

#include "engine/core/task.h"
#include "game/data/prelude.h"
#include "platform/ads_sdk.h"

namespace game {

// The base of what keeps the ads of one format loaded.
class AdChannel : public Owner {
public:
    // Once the ads service is ready, listens to it and loads the first ad. Only the first call counts.
    void Attach();

protected:
    AdChannel(platform::IAdsSdk& sdk, platform::AdFormat format, std::string adUnit)
        : _sdk(sdk), _format(format), _adUnit(std::move(adUnit)) {}

    virtual void Subscribe(platform::AdEvents& events) = 0;
    virtual void Load() = 0;

    bool IsReady() const { return _sdk.IsInitialized() && _sdk.IsReady(_format, _adUnit); }
    // Loads again after 2, 4, 8, 16 and then every 32 seconds of game time, and gives that delay.
    int RetryWithBackOff();
    int RetryAttempt() const { return _retryAttempt; }
    void ResetBackOff() { _retryAttempt = 0; }

    platform::IAdsSdk& _sdk;
    const platform::AdFormat _format;
    const std::string _adUnit;

private:
    Task AttachWhenReady();

    Routine _retry;
    int _retryAttempt = 0;
    bool _attached = false;
};

}  // namespace game
