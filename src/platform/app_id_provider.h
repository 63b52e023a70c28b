#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

// The publisher's source of an id for this installation.
class IAppIdProvider {
public:
    virtual ~IAppIdProvider() = default;

    // Calls one of the two once, later, on the main thread. An error may come without a reason.
    virtual void GetAppId(std::function<void(const std::string& id)> onSuccess,
                          std::function<void(const std::optional<std::string>& reason)> onError) = 0;
};

}  // namespace platform
