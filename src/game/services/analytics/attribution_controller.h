#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/data/i_attribution_controller.h"
#include "platform/ads_sdk.h"

namespace platform {
class IAttributionSdk;
}

namespace game {

// The publisher's account with the attribution service.
struct AttributionSettings {
    static void Describe(Fields<AttributionSettings>& fields);

    std::string devKey;
};

// Starts the attribution service and tells it what each ad has earned.
class AttributionController final : public Owner, public IAttributionController {
public:
    AttributionController(platform::IAttributionSdk& attribution, platform::IAdsSdk& ads);

    void Init() override;

private:
    void ForwardRevenue(platform::AdFormat format, std::string_view adType);
    void SendAdRevenue(std::string_view adType, const platform::AdImpression& impression);

    platform::IAttributionSdk& _attribution;
    platform::IAdsSdk& _ads;
};

}  // namespace game
