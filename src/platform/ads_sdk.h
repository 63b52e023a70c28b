#pragma once

#include <glm/vec4.hpp>
#include <string>

#include "engine/core/event.h"

namespace platform {

enum class AdFormat { Interstitial, Rewarded, Banner, Mrec };
enum class BannerPosition { TopCenter, BottomCenter };
enum class AdError { NoFill = 204, NoNetwork = -1009, NotReady = -24, DisplayFailed = -4205 };

struct AdReward {
    std::string label;
    int amount = 0;
};

// One paid showing of an ad.
struct AdImpression {
    std::string adUnit;
    std::string format;
    std::string networkName;
    double revenue = 0;  // US dollars
};

// What the ads of one format report. The first argument is the ad unit.
struct AdEvents {
    engine::Event<const std::string&> Loaded;
    engine::Event<const std::string&, AdError> LoadFailed;
    engine::Event<const std::string&> Displayed;
    engine::Event<const std::string&, AdError> DisplayFailed;
    engine::Event<const std::string&> Clicked;
    engine::Event<const std::string&> Hidden;
    engine::Event<const std::string&, const AdReward&> ReceivedReward;  // may come before or after Hidden
    engine::Event<const std::string&, const AdImpression&> RevenuePaid;
};

// The ads mediation service. It holds the loaded ads, addressed by ad unit, and reports later, on the main thread.
class IAdsSdk {
public:
    virtual ~IAdsSdk() = default;

    virtual void SetHasUserConsent(bool consent) = 0;
    virtual void SetDoNotSell(bool doNotSell) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    virtual void SetCreativeDebuggerEnabled(bool on) = 0;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual engine::Event<>& OnInitialized() = 0;
    virtual AdEvents& Events(AdFormat format) = 0;
    virtual std::string PlatformName() const = 0;
    virtual std::string CountryCode() const = 0;
    virtual void ShowMediationDebugger() = 0;

    // For the two full-screen formats.
    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    virtual bool IsReady(AdFormat format, const std::string& adUnit) const = 0;
    virtual void Show(AdFormat format, const std::string& adUnit, const std::string& placement) = 0;

    // Creating a banner loads it; it stays hidden until ShowBanner.
    virtual void CreateBanner(const std::string& adUnit, BannerPosition position) = 0;
    virtual void SetBannerPlacement(const std::string& adUnit, const std::string& placement) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnit, glm::vec4 color) = 0;
    virtual void ShowBanner(const std::string& adUnit) = 0;
};

}  // namespace platform
