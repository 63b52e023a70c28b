#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace game {

// The ad units of the publisher's ad account.
struct AdSettings {
    static void Describe(Fields<AdSettings>& fields);
    static const AdSettings& Load();

    std::string BANNER_AD_ID;
    std::string INTERSTITIAL_AD_ID;
    std::string REWARDED_AD_ID;
};

}  // namespace game
