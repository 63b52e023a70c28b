/*
 * Starts the attribution service with a key from the settings asset and forwards ad revenue to it.
 * The constructor subscribes to the ad formats, and Init later configures and starts the service.
 */
#include "game/services/analytics/attribution_controller.h"

#include "engine/scene/registry.h"
#include "platform/attribution_sdk.h"

namespace game {

using platform::AdFormat;

static const Registered<AttributionSettings> registered;

void AttributionSettings::Describe(Fields<AttributionSettings>& fields) {
    // The name has to match the field in the settings asset, from which Init takes the key.
    fields.Add("devKey", &AttributionSettings::devKey);
}

AttributionController::AttributionController(platform::IAttributionSdk& attribution, platform::IAdsSdk& ads)
    : _attribution(attribution), _ads(ads) {
    Instance = this;
    ForwardRevenue(AdFormat::Banner, "BANNER");
    ForwardRevenue(AdFormat::Interstitial, "INTERSTITIAL");
    ForwardRevenue(AdFormat::Rewarded, "REWARDED");
}

void AttributionController::Init() {
    Log::Info("[AttributionController] Initialising the attribution service");
    _attribution.SetDebug(false);
    // The key is handed over before Start, and the asset is loaded at this point and not in the
    // constructor.
    _attribution.Initialize(Assets::Load<AttributionSettings>("settings/attribution")->devKey, std::nullopt);
    _attribution.Start();
    Log::Info("[AttributionController] Version {}", _attribution.Version());
}

void AttributionController::ForwardRevenue(AdFormat format, std::string_view adType) {
    // The lambda keeps adType as a view, so the text must outlive the subscription. The
    // constructor's string literals do.
    _ads.Events(format).RevenuePaid.Subscribe(
        this, [this, adType](const std::string&, const platform::AdImpression& ad) { SendAdRevenue(adType, ad); });
}

void AttributionController::SendAdRevenue(std::string_view adType, const platform::AdImpression& impression) {
    const platform::AdRevenue revenue{impression.networkName, _ads.PlatformName(), "USD", impression.revenue};
    // Asked for at each payment, so it is the country known at that time.
    const std::string location = _ads.CountryCode();
    _attribution.LogAdRevenue(revenue, {{"ad_type", adType}, {"location", location}});
    Log::Info("[AttributionController] {} {} earned {} {} in \"{}\"", revenue.monetizationNetwork, adType,
              revenue.currency, revenue.revenue, location);
}

}  // namespace game
