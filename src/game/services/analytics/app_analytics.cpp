/*
 * Passes level results on to the analytics controller and mirrors them to the social service, and
 * reports ad revenue to analytics. The constructor only stores its services; Init supplies the
 * game data, subscribes to the ads and starts the social service. Social events all pass through
 * SendSocial, which checks consent and readiness, while ad revenue goes straight to the analytics
 * SDK.
 */
#include "game/services/analytics/app_analytics.h"

#include <fmt/format.h>

#include "game/data/i_ab_testing.h"
#include "game/data/i_consent.h"
#include "game/data/i_game_data_service.h"
#include "game/play/world/world_control.h"
#include "game/services/analytics/analytics_controller.h"
#include "game/services/analytics/sdk_reporter.h"
#include "platform/device.h"
#include "platform/social_sdk.h"

namespace game {

using platform::AdFormat;
using platform::ISocialSdk;

AppAnalytics::AppAnalytics(AnalyticsController& controller, platform::IAnalyticsSdk& analytics, ISocialSdk& social,
                           platform::IAdsSdk& ads, platform::IDevice& device, platform::IPreferences& preferences)
    : _controller(controller),
      _analytics(analytics),
      _social(social),
      _ads(ads),
      _device(device),
      _preferences(preferences) {
    Instance = this;
}

void AppAnalytics::Init(IGameDataService& gameDataService) {
    // Set before the subscriptions, because OnAdRevenuePaidEvent uses the pointer without a check.
    _gameDataService = &gameDataService;
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner, AdFormat::Mrec})
        _ads.Events(format).RevenuePaid.Subscribe(this, &AppAnalytics::OnAdRevenuePaidEvent);
    InitializeWait();
}

void AppAnalytics::InitializeWait() {
    _device.KeepScreenAwake();
    SdkReporter::ReportSdks(_preferences);
    _social.Initialize();
}

void AppAnalytics::LevelStart() {
    _controller.OnLevelStartedEvent(WorldControl::Instance->CurrentWorld);
}

// The win has not been counted yet, so the first level of a world is level 0.
void AppAnalytics::LevelFinish() {
    // The world is read once, so the controller's event and the social ones name the same world.
    const WorldType world = WorldControl::Instance->CurrentWorld;
    _controller.OnLevelCompletedEvent(world);
    const int level = WorldControl::Instance->CurrentWorldProgressLevel();
    LogSocialEvent(fmt::format("CompleteLevel_{}", level), world);
    LogSocialAchievement(level, world);
    // Levels count from 0, so 24 is the twenty-fifth: that win sends both CompleteLevel_24 and
    // Level_25_Completed. The count is per world, so another world can send the milestone again.
    if (level == 24) LogSocialEvent("Level_25_Completed", world);
    if (level == 49) LogSocialEvent("Level_50_Completed", world);
}

void AppAnalytics::LevelFailed() {
    const WorldType world = WorldControl::Instance->CurrentWorld;
    _controller.OnLevelFailEvent(world);
    // Uses the same count from 0 as a win, so losing a world's first level sends FailLevel_0.
    LogSocialEvent(fmt::format("FailLevel_{}", WorldControl::Instance->CurrentWorldProgressLevel()), world);
}

void AppAnalytics::CompleteScreenRewardClick(int reward) {
    // A reward of 50 gives CompleteScreen_Reward50Click, so each amount is an event name of its
    // own.
    LogSocialEvent(fmt::format("CompleteScreen_Reward{0}Click", reward));
}

void AppAnalytics::CompleteScreenRewardClick(RewardMultiplierType type) {
    LogSocialEvent(fmt::format("CompleteScreen_Reward{0}Click", EnumName(type)));
}

void AppAnalytics::OnAdRevenuePaidEvent(const std::string& adUnit, const platform::AdImpression& impression) {
    _analytics.LogEvent("ad_impression", {{"ab_group", _gameDataService->ABTesting().CombinedAB()},
                                          {"ad_platform", _ads.PlatformName()},
                                          {"ad_source", impression.networkName},
                                          {"ad_unit_name", adUnit},
                                          {"ad_format", impression.format},
                                          {"value", impression.revenue},
                                          {"currency", "USD"}});
}

void AppAnalytics::LogSocialEvent(std::string_view name, WorldType world) {
    SendSocial(name, std::nullopt, {{"World", EnumName(world)}});
}

void AppAnalytics::LogSocialAchievement(int level, WorldType world) {
    // The 1 is the value to sum, so the service's total for this event is the number of levels
    // won.
    SendSocial(ISocialSdk::kLevelAchievedEvent, 1, {{ISocialSdk::kLevelParameter, level}, {"World", EnumName(world)}});
}

void AppAnalytics::SendSocial(std::string_view name, std::optional<double> valueToSum,
                              const platform::EventParams& params) {
    // An event that fails this test is dropped and not queued. The null test covers calls before
    // Init, and consent is read for each event, so a change applies from the next one.
    if (_gameDataService && _gameDataService->Consent().AnalyticsConsent() && _social.IsInitialized())
        _social.LogAppEvent(name, valueToSum, params);
}

}  // namespace game
