#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/date_time.h"
#include "engine/core/event.h"

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;            // 0 (none) to 4 (high)
    int lockScreenVisibility = 0;  // -1 secret, 0 private, 1 public
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
};

struct NotificationRequest {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    engine::DateTime fireTime;  // local time
    bool shouldAutoCancel = false;
    bool showInForeground = true;
};

enum class PermissionAnswer { Granted, Denied, DeniedAndDontAskAgain };

// The device's local notifications. Ids start at 1; an id that is unknown or spent is ignored.
class INotificationCenter {
public:
    virtual ~INotificationCenter() = default;

    // Answers later, on the main thread; a request that the player closes without choosing is never answered.
    virtual void RequestPermission(const std::string& permission,
                                   std::function<void(PermissionAnswer, const std::string& permission)> done) = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    virtual int Schedule(const NotificationRequest& request, const std::string& channelId) = 0;
    // Withdraws a notification, whether it is still scheduled or already shown.
    virtual void Cancel(int id) = 0;
    virtual void CancelDisplayed(int id) = 0;
    virtual void CancelAll() = 0;

    // The notification whose tap started this process.
    virtual std::optional<int> OpeningNotification() const = 0;
    // A notification fell due while the game runs.
    virtual engine::Event<int>& OnReceived() = 0;
};

}  // namespace platform
