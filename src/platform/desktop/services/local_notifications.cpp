#include "platform/desktop/services/local_notifications.h"

#include <nlohmann/json.hpp>

#include "engine/core/time.h"
#include "platform/desktop/services/service_context.h"

namespace platform {

using namespace engine;

namespace {

Json ToJson(int id, const LocalNotifications::Scheduled& scheduled) {
    const NotificationRequest& request = scheduled.request;
    return {{"id", id},
            {"fireTime", request.fireTime.ToString()},
            {"channel", scheduled.channel},
            {"title", request.title},
            {"text", request.text},
            {"smallIcon", request.smallIcon},
            {"largeIcon", request.largeIcon},
            {"autoCancel", request.shouldAutoCancel},
            {"showInForeground", request.showInForeground}};
}

LocalNotifications::Scheduled FromJson(const Json& stored) {
    const DateTime fireTime = DateTime::Parse(stored.at("fireTime").get<std::string>()).value().ToUtc();
    return {stored.at("channel"),
            {stored.at("title"), stored.at("text"), stored.at("smallIcon"), stored.at("largeIcon"), fireTime,
             stored.at("autoCancel"), stored.at("showInForeground")}};
}

}  // namespace

LocalNotifications::LocalNotifications(ServiceContext& context)
    : _context(context), _file(context.folder / "notifications.json") {
    try {
        Load();
    } catch (const std::exception& error) {
        Log::Warning("[Notifications] {} is damaged and starts afresh: {}", _file.string(), error.what());
    }
    while (const std::optional<int> missed = FirstDue()) _pending.erase(*missed);
}

void LocalNotifications::RequestPermission(const std::string& permission,
                                           std::function<void(PermissionAnswer, const std::string&)> done) {
    _context.AnswerLater([permission, done] { Complete(done, PermissionAnswer::Granted, permission); });
}

int LocalNotifications::Schedule(const NotificationRequest& request, const std::string& channelId) {
    const int id = ++_lastId;
    DateTime& fireTime = _pending.insert_or_assign(id, Scheduled{channelId, request}).first->second.request.fireTime;
    fireTime = fireTime.ToUtc();
    Store();
    _context.journal.Record(
        ESink::Notification, "scheduled",
        {{"id", id}, {"fireTime", fireTime.ToString()}, {"title", request.title}, {"text", request.text}});
    return id;
}

void LocalNotifications::Cancel(int id) {
    CancelDisplayed(id);
    if (_pending.erase(id) == 0) return;
    Store();
    _context.journal.Record(ESink::Notification, "cancelled", {{"id", id}});
}

void LocalNotifications::CancelAll() {
    _displayed.clear();
    while (!_pending.empty()) Cancel(_pending.begin()->first);
}

// As on a phone, a notification on a channel that was never registered is dropped.
void LocalNotifications::DeliverDue() {
    while (const std::optional<int> id = FirstDue()) {
        const Scheduled due = std::move(_pending.extract(*id).mapped());
        Store();
        if (!_channels.contains(due.channel)) continue;
        _displayed.insert(*id);
        _context.journal.Record(ESink::Notification, "delivered", {{"id", *id}, {"title", due.request.title}});
        _onReceived.RaiseGuarded(*id);
    }
}

std::optional<int> LocalNotifications::FirstDue() const {
    for (const auto& [id, scheduled] : _pending)
        if (scheduled.request.fireTime <= Time::WallClock()) return id;
    return std::nullopt;
}

void LocalNotifications::Load() {
    const std::optional<std::string> content = _context.disk.Read(_file);
    if (!content) return;
    const Json document = Json::parse(*content);
    _lastId = document.at("lastId");
    for (const Json& stored : document.at("scheduled")) _pending.emplace(stored.at("id").get<int>(), FromJson(stored));
}

void LocalNotifications::Store() {
    Json document = {{"lastId", _lastId}, {"scheduled", Json::array()}};
    for (const auto& [id, scheduled] : _pending) document["scheduled"].push_back(ToJson(id, scheduled));
    Guarded([&] { _context.disk.Replace(_file, document.dump(1) + '\n', Disk::Durability::Cached); });
}

}  // namespace platform
