#pragma once

#include <map>
#include <optional>
#include <set>

#include "platform/ads_sdk.h"
#include "platform/desktop/services/service_settings.h"

namespace platform {

class IDevice;
class ServiceContext;

// An ads service that serves placeholders. What it holds is here; the views that draw it follow its events.
class LocalAds final : public IAdsSdk {
public:
    static constexpr double kRewardSeconds = 3;

    struct FullScreenAd {
        AdFormat format;
        std::string adUnit;
        std::string placement;
        double watchedSeconds = 0;
    };
    struct Banner {
        std::string adUnit;
        BannerPosition position = BannerPosition::BottomCenter;
        std::string placement;
        glm::vec4 background{0};
        bool shown = false;
    };

    LocalAds(ServiceContext& context, const IDevice& device) : _context(context), _device(device) {}

    void SetHasUserConsent(bool consent) override { _hasUserConsent = consent; }
    void SetDoNotSell(bool doNotSell) override { _doNotSell = doNotSell; }
    void SetUserId(const std::string& id) override { _userId = id; }
    void SetVerboseLogging(bool on) override { _verbose = on; }
    void SetCreativeDebuggerEnabled(bool on) override { _creativeDebugger = on; }

    void Initialize() override;
    bool IsInitialized() const override { return _initialized; }
    engine::Event<>& OnInitialized() override { return _onInitialized; }
    AdEvents& Events(AdFormat format) override { return _events[format]; }
    std::string PlatformName() const override { return "local"; }
    std::string CountryCode() const override;
    void ShowMediationDebugger() override;

    void Load(AdFormat format, const std::string& adUnit) override;
    bool IsReady(AdFormat format, const std::string& adUnit) const override;
    void Show(AdFormat format, const std::string& adUnit, const std::string& placement) override;

    void CreateBanner(const std::string& adUnit, BannerPosition position) override;
    void SetBannerPlacement(const std::string& adUnit, const std::string& placement) override;
    void SetBannerBackgroundColor(const std::string& adUnit, glm::vec4 color) override;
    void ShowBanner(const std::string& adUnit) override;

    // Once a frame, so that time in the background does not count as watched.
    void Update();

    // For the views.
    const std::optional<FullScreenAd>& OnScreen() const { return _onScreen; }
    double SecondsUntilReward() const;
    // With the creative debugger on, what an ad tells about where it came from.
    std::string CreativeDetails() const;
    void Click(AdFormat format);
    // The reward is handed over here, so that what it sets going does not run behind the ad.
    void Close();
    engine::Event<> OnFullScreenOpened;
    engine::Event<const Banner&> OnBannerShown;
    engine::Event<const std::string&> OnDebuggerOpened;

private:
    using Slot = std::pair<AdFormat, std::string>;

    ServiceSettings::AdSupply Supply(AdFormat format) const;
    std::optional<AdError> LoadError(AdFormat format) const;
    void FinishLoad(AdFormat format, const std::string& adUnit);
    void FailToShow(AdFormat format, const std::string& adUnit, AdError error);
    void ReportImpression(AdFormat format, const std::string& adUnit);

    ServiceContext& _context;
    const IDevice& _device;
    engine::Event<> _onInitialized;
    std::map<AdFormat, AdEvents> _events;
    std::set<Slot> _loading;
    std::set<Slot> _loaded;
    std::optional<FullScreenAd> _onScreen;
    Banner _banner;
    std::string _userId;
    bool _initialized = false;
    bool _hasUserConsent = false;
    bool _doNotSell = false;
    bool _verbose = false;
    bool _creativeDebugger = false;
};

}  // namespace platform
