/*
 * Binds the service controllers and views, each to be made at once, and puts up the banner
 * backdrop.
 */
#include "app/installers/services_installer.h"

#include "consent/text/right_to_left.h"
#include "engine/scene/template.h"
#include "game/data/i_game_data_service.h"
#include "game/play/flow/run_context.h"
#include "game/services/ads/mediation_ads_controller.h"
#include "game/services/analytics/analytics_controller.h"
#include "game/services/analytics/app_analytics.h"
#include "game/services/analytics/attribution_controller.h"
#include "platform/desktop/local_services.h"
#include "platform/desktop/views/service_views.h"

namespace app {

using namespace game;

namespace {

// The consent library already knows how Arabic joins and how Hebrew is turned round.
std::string InOrderSeen(std::string_view language, std::string_view line) {
    // Only "ar" goes to the shaper; any other language passed in, Hebrew or not, goes through
    // SwitchRTL.
    return language == "ar" ? consent::ArabicShaper::Fix(line) : consent::TextRtlConverter::SwitchRTL(line);
}

}  // namespace

void InstallServices(Scope& scope) {
    // Set before the views are bound, so that the writer is in place when they are made.
    platform::ServiceViews::SetRightToLeftWriter(&InOrderSeen);
    scope.Bind<platform::ServiceViews>().AtOnce();
    scope.Bind<AnalyticsController>().AlsoAs<IAnalyticsController>().AtOnce();
    scope.Bind<IAppAnalytics, AppAnalytics>().AtOnce();
    scope.Bind<IAttributionController, AttributionController>().AtOnce();
    scope.Bind<IAdsController, MediationAdsController>().AtOnce();
    // Instantiated here and not bound. This runs before the first scene is loaded, so the object
    // has to be kept across scene changes to remain.
    Instantiate(Template("ui/banner_backdrop")).KeepAcrossScenes();
}

}  // namespace app
