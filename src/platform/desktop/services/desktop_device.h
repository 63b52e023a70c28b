#pragma once

#include <optional>
#include <string>

#include "platform/app_id_provider.h"
#include "platform/device.h"

namespace platform {

class ServiceContext;

struct DeviceOptions {
    std::string locale;                         // as in "de-DE"; empty: the desktop's
    bool opensLinks = false;                    // off, a link is only recorded
    std::optional<int> openedFromNotification;  // the id of the notification whose tap starts the game
};

// The desktop, standing for a phone.
class DesktopDevice final : public IDevice, public IAppIdProvider {
public:
    DesktopDevice(ServiceContext& context, DeviceOptions options) : _context(context), _options(std::move(options)) {}

    bool IsInternetReachable() const override;
    std::string Locale() const override;
    bool OpenUrl(std::string_view url) override;
    float ScreenDpi() const override;
    void KeepScreenAwake() override;

    void GetAppId(std::function<void(const std::string&)> onSuccess,
                  std::function<void(const std::optional<std::string>&)> onError) override;

private:
    ServiceContext& _context;
    DeviceOptions _options;
};

}  // namespace platform
