/*
 * Turns the steps of a full-screen ad into analytics events that carry the placement of the latest
 * request. Two pieces of state hold events back: a time for each format, up to which a missing ad
 * is not reported again, and a click flag, shared by the formats, that silences the watch results
 * until the next ad starts.
 */
#include "game/services/ads/ad_funnel.h"

#include "engine/core/time.h"
#include "game/data/i_ab_testing.h"
#include "game/data/i_game_data_service.h"
#include "platform/analytics_sdk.h"
#include "platform/device.h"

namespace game {

using platform::AdFormat;

namespace {

constexpr double kNotAvailableInterval = 60;  // game seconds

}  // namespace

void AdFunnel::NotAvailable(AdFormat format) {
    // A missing ad reported at 10 is not reported again up to and including 70.
    if (Time::Now() <= QuietUntil(format)) return;
    QuietUntil(format) = Time::Now() + kNotAvailableInterval;
    Send("video_ads_available", format, "not_available");
}

void AdFunnel::Started(AdFormat format) {
    _adClicked = false;
    QuietUntil(format) = -1;
    Send("video_ads_available", format, "success");
    Send("video_ads_started", format, "start");
}

void AdFunnel::Clicked(AdFormat format) {
    // Sent before the flag is set, or the click would silence itself.
    SendWatch(format, "clicked");
    _adClicked = true;
}

void AdFunnel::Rewarded(const std::string& adRewardPlacement) {
    _analytics.LogEvent("ad_rewarded",
                        {{"ab_group", _gameData.ABTesting().CombinedAB()}, {"placement", adRewardPlacement}});
}

double& AdFunnel::QuietUntil(AdFormat format) {
    return format == AdFormat::Rewarded ? _rewardedQuietUntil : _interstitialQuietUntil;
}

void AdFunnel::SendWatch(AdFormat format, std::string_view result) {
    if (!_adClicked) Send("video_ads_watch", format, result);
}

void AdFunnel::Send(std::string_view event, AdFormat format, std::string_view result) {
    _analytics.LogEvent(event, {{"ab_group", _gameData.ABTesting().CombinedAB()},
                                {"ad_type", format == AdFormat::Rewarded ? "rewarded" : "interstitial"},
                                {"placement", _placement},
                                {"result", result},
                                {"connection", _device.IsInternetReachable() ? 1 : 0}});
}

}  // namespace game
