#pragma once

#include <gmock/gmock.h>

#include "game/play/flow/run_context.h"
#include "game/services/ads/mediation_ads_controller.h"
#include "support/progression_test.h"

namespace game {

// The ads controller on the local services, with a new player's record and no scene.
class ControllersTest : public support::ProgressionTest {
protected:
    // The analytics events since the last call, each as its name and the values of those parameters that it has.
    std::vector<std::string> Sent(std::initializer_list<std::string_view> keys) {
        std::vector<std::string> lines;
        for (const platform::JournalEntry& entry : TakeSent(platform::ESink::Analytics)) {
            std::string& line = lines.emplace_back(entry.name);
            for (const platform::EventParam& param : entry.params)
                if (std::ranges::count(keys, param.key) > 0)
                    std::visit([&](const auto& value) { line += fmt::format(" {}", value); }, param.value);
        }
        return lines;
    }

    RunContext run;
    MediationAdsController& ads = BindAds();

private:
    // In the scope, which gives it its frames.
    MediationAdsController& BindAds() {
        scope.BindInstance<IGameDataService>(gameData);
        scope.BindInstance(run);
        scope.Bind<MediationAdsController>();
        return scope.Get<MediationAdsController>();
    }
};

}  // namespace game
