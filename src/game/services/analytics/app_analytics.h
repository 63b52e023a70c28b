/*
 * Declares the class that the game calls at level events and at clicks on the complete screen.
 * Construction is followed by Init, and until then social events are dropped. The private Log
 * methods build an event and hand it to SendSocial.
 */
#pragma once

#include "engine/core/task.h"
#include "game/data/i_app_analytics.h"
#include "platform/ads_sdk.h"
#include "platform/event_params.h"

namespace platform {
class IAnalyticsSdk;
class IDevice;
class IPreferences;
class ISocialSdk;
}  // namespace platform

namespace game {

class AnalyticsController;

// Hands a level's start and end to the analytics controller, adds the social service's app events, and reports the
// revenue of every ad.
class AppAnalytics final : public Owner, public IAppAnalytics {
public:
    AppAnalytics(AnalyticsController& controller, platform::IAnalyticsSdk& analytics, platform::ISocialSdk& social,
                 platform::IAdsSdk& ads, platform::IDevice& device, platform::IPreferences& preferences);

    void Init(IGameDataService& gameDataService) override;

    void LevelStart() override;
    void LevelFinish() override;
    void LevelFailed() override;

    // Clicks on the complete screen go to the social service alone and carry no world.
    void CompleteScreenNextClick() override { LogSocialEvent("CompleteScreen_NextClick"); }
    void CompleteScreenNoThanksClick() override { LogSocialEvent("CompleteScreen_NoThanksClick"); }
    void CompleteScreenRewardClick(int reward) override;
    void CompleteScreenRewardClick(RewardMultiplierType type) override;

private:
    void InitializeWait();
    void OnAdRevenuePaidEvent(const std::string& adUnit, const platform::AdImpression& impression);
    void LogSocialEvent(std::string_view name, WorldType world);
    // Sends the name without parameters; the overload above adds the world.
    void LogSocialEvent(std::string_view name) { SendSocial(name, std::nullopt, {}); }
    void LogSocialAchievement(int level, WorldType world);
    void SendSocial(std::string_view name, std::optional<double> valueToSum, const platform::EventParams& params);

    // The services are held by reference and not owned, so they have to outlive this object.
    AnalyticsController& _controller;
    platform::IAnalyticsSdk& _analytics;
    platform::ISocialSdk& _social;
    platform::IAdsSdk& _ads;
    platform::IDevice& _device;
    platform::IPreferences& _preferences;
    // Null until Init. SendSocial tests it, and the revenue handler is subscribed after it is set.
    IGameDataService* _gameDataService = nullptr;
};

}  // namespace game
