#pragma once

#include <string>

#include "platform/ads_sdk.h"

namespace platform {
class IAnalyticsSdk;
class IDevice;
}  // namespace platform

namespace game {

class IGameDataService;

// Reports each full-screen ad's way from the request to its end.
class AdFunnel {
public:
    AdFunnel(platform::IAnalyticsSdk& analytics, const platform::IDevice& device, IGameDataService& gameData)
        : _analytics(analytics), _device(device), _gameData(gameData) {}

    // The placement of the latest request, which every event names.
    const std::string& Placement() const { return _placement; }
    void SetPlacement(std::string placement) { _placement = std::move(placement); }

    // At most once a minute for each format, until an ad of it is shown.
    void NotAvailable(platform::AdFormat format);
    void Started(platform::AdFormat format);
    // A click is the last word on an ad: none of these three is sent after one.
    void Clicked(platform::AdFormat format);
    void Watched(platform::AdFormat format) { SendWatch(format, "watched"); }
    void Canceled(platform::AdFormat format) { SendWatch(format, "canceled"); }
    void Rewarded(const std::string& adRewardPlacement);

private:
    double& QuietUntil(platform::AdFormat format);
    void SendWatch(platform::AdFormat format, std::string_view result);
    void Send(std::string_view event, platform::AdFormat format, std::string_view result);

    platform::IAnalyticsSdk& _analytics;
    const platform::IDevice& _device;
    IGameDataService& _gameData;
    std::string _placement;
    bool _adClicked = true;               // so that nothing is sent before the first ad
    double _interstitialQuietUntil = -1;  // game seconds
    double _rewardedQuietUntil = -1;
};

}  // namespace game
