#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "platform/notification_center.h"

namespace platform {

class ServiceContext;

// A schedule kept in notifications.json, with the channels and what is on show. Nothing runs while the game does not,
// so one that falls due then is delivered as the game next starts, as if it had been on show since its time. A start
// can be told that the player opened one of those on show, which then goes, as a tapped notification does.
class LocalNotifications final : public INotificationCenter {
public:
    struct Scheduled {
        std::string channel;
        NotificationRequest request;
    };

    explicit LocalNotifications(ServiceContext& context, std::optional<int> openedFrom = std::nullopt);

    void RequestPermission(const std::string& permission,
                           std::function<void(PermissionAnswer, const std::string&)> done) override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const NotificationRequest& request, const std::string& channelId) override;
    void Cancel(int id) override;
    void CancelDisplayed(int id) override;
    void CancelAll() override;
    std::optional<int> OpeningNotification() const override { return _openedFrom; }
    engine::Event<int>& OnReceived() override { return _onReceived; }

    void DeliverDue();
    const std::map<int, Scheduled>& Pending() const { return _pending; }
    const std::set<int>& Displayed() const { return _displayed; }

private:
    std::optional<int> FirstDue() const;
    // Takes it off the schedule; true when it is then on show.
    bool Deliver(int id);
    void Open(int id);
    void Load();
    void Store();

    ServiceContext& _context;
    std::filesystem::path _file;
    engine::Event<int> _onReceived;
    std::set<std::string> _channels;
    std::map<int, Scheduled> _pending;  // fire times in UTC
    std::set<int> _displayed;
    std::optional<int> _openedFrom;
    int _lastId = 0;
};

}  // namespace platform
