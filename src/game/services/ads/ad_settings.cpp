/*
 * Ties the ad unit ids to the names they have in the stored settings, and loads the asset that
 * holds them.
 */
#include "game/services/ads/ad_settings.h"

#include "engine/scene/registry.h"

namespace game {

static const Registered<AdSettings> registered;

void AdSettings::Describe(Fields<AdSettings>& fields) {
    fields.Add("bannerAdId", &AdSettings::BANNER_AD_ID)
        .Add("interstitialAdId", &AdSettings::INTERSTITIAL_AD_ID)
        .Add("rewardedAdId", &AdSettings::REWARDED_AD_ID);
}

const AdSettings& AdSettings::Load() {
    return *Assets::Load<AdSettings>("settings/ads");
}

}  // namespace game
