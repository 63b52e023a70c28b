#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "platform/notification_center.h"

namespace platform {

class ServiceContext;

// A schedule kept in notifications.json. Nothing runs while the game does not, so a notification is delivered to the
// running game or not at all, and none opens the game.
class LocalNotifications final : public INotificationCenter {
public:
    struct Scheduled {
        std::string channel;
        NotificationRequest request;
    };

    explicit LocalNotifications(ServiceContext& context);

    void RequestPermission(const std::string& permission,
                           std::function<void(PermissionAnswer, const std::string&)> done) override;
    void RegisterChannel(const NotificationChannel& channel) override { _channels.insert(channel.id); }
    int Schedule(const NotificationRequest& request, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelDisplayed(int id) override { _displayed.erase(id); }
    void CancelAll() override;
    std::optional<int> OpeningNotification() const override { return std::nullopt; }
    engine::Event<int>& OnReceived() override { return _onReceived; }

    void DeliverDue();
    const std::map<int, Scheduled>& Pending() const { return _pending; }
    const std::set<int>& Displayed() const { return _displayed; }

private:
    std::optional<int> FirstDue() const;
    void Load();
    void Store();

    ServiceContext& _context;
    std::filesystem::path _file;
    engine::Event<int> _onReceived;
    std::set<std::string> _channels;
    std::map<int, Scheduled> _pending;  // fire times in UTC
    std::set<int> _displayed;
    int _lastId = 0;
};

}  // namespace platform
