#pragma once

#include <filesystem>

#include "engine/core/task.h"
#include "platform/desktop/services/curl_http_client.h"
#include "platform/desktop/services/desktop_device.h"
#include "platform/desktop/services/local_ads.h"
#include "platform/desktop/services/local_consent.h"
#include "platform/desktop/services/local_game_services.h"
#include "platform/desktop/services/local_notifications.h"
#include "platform/desktop/services/local_publisher.h"
#include "platform/desktop/services/local_rate_dialog.h"
#include "platform/desktop/services/local_remote_config.h"
#include "platform/desktop/services/local_reporting.h"
#include "platform/desktop/services/service_context.h"

namespace engine {
class Scope;
}

namespace platform {

// Every device and vendor service, working on one data folder. A real service takes the place of a local one by
// being bound under the same interface.
class LocalServices final : public engine::Owner {
public:
    // Binds the services by their interfaces, and the whole as LocalServices. Call it before anything else is made in
    // the scope, so that the services outlive their users. Throws when the data folder cannot be used.
    static LocalServices& Install(engine::Scope& scope, const std::filesystem::path& dataFolder,
                                  const DeviceOptions& options = {});

    LocalServices(const std::filesystem::path& dataFolder, const DeviceOptions& options);
    ~LocalServices() override;

    // Ends the uploads under way and stores the preferences, since no frame may follow. It runs by itself at a pause;
    // at a quit, call it while the services' users are still alive.
    void FinishWork();

    ServiceContext context;
    DesktopDevice device;
    CurlHttpClient http{device};
    LocalPublisher publisher{context, device, http};
    LocalGameServices gameServices{context};
    LocalAds ads{context, device};
    LocalAnalytics analytics{context};
    LocalRemoteConfig remoteConfig{context};
    LocalAttribution attribution{context};
    LocalSocial social{context};
    LocalConsent consent{context};
    LocalNotifications notifications;
    LocalRateDialog rateDialog{device};

private:
    void BindInterfaces(engine::Scope& scope);
    void Update();
    void SaveAfterNextPause();
};

}  // namespace platform
