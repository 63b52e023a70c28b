/*
 * Holds a channel back until the ads service is ready, and spaces out the reloads its subclasses
 * ask for after failures.
 */
#include "game/services/ads/ad_channel.h"

#include <algorithm>

#include "engine/core/names.h"

namespace game {

namespace {

constexpr double kSdkPollSeconds = 0.1;
constexpr int kMaxRetryExponent = 5;

}  // namespace

void AdChannel::Attach() {
    if (!std::exchange(_attached, true)) Start(AttachWhenReady());
}

Task AdChannel::AttachWhenReady() {
    while (!_sdk.IsInitialized()) co_await RealSeconds(kSdkPollSeconds);
    Log::Info("<color=yellow>Try Initialize {} Ads</color>", EnumName(_format));
    // Comes before the first load, so that the answer to it finds its listeners.
    Subscribe(_sdk.Events(_format));
    Load();
}

int AdChannel::RetryWithBackOff() {
    const int delay = 1 << std::min(kMaxRetryExponent, ++_retryAttempt);
    // At most one retry waits at a time.
    _retry.Stop();
    _retry = After(delay, [this] { Load(); });
    return delay;
}

}  // namespace game
