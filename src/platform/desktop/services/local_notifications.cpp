/*
 * Keeps a notification schedule that survives restarts. An id starts in _pending and, once due,
 * moves to _displayed if its channel is registered, or is dropped. Changes to these sets are
 * followed by Store, which rewrites the file, and Load reads it back at construction. While the
 * game runs, DeliverDue has to be called regularly, as nothing here keeps a timer.
 */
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

// The reverse of ToJson, so the keys must match in both. The values are placed by position and
// have to follow the field order of NotificationRequest. A missing key throws, which the
// constructor catches.
LocalNotifications::Scheduled FromJson(const Json& stored) {
    const DateTime fireTime = DateTime::Parse(stored.at("fireTime").get<std::string>()).value().ToUtc();
    return {stored.at("channel"),
            {stored.at("title"), stored.at("text"), stored.at("smallIcon"), stored.at("largeIcon"), fireTime,
             stored.at("autoCancel"), stored.at("showInForeground")}};
}

}  // namespace

LocalNotifications::LocalNotifications(ServiceContext& context, std::optional<int> openedFrom)
    : _context(context), _file(context.folder / "notifications.json") {
    try {
        Load();
    } catch (const std::exception& error) {
        Log::Warning("[Notifications] {} is damaged and starts afresh: {}", _file.string(), error.what());
    }
    while (const std::optional<int> missed = FirstDue()) Deliver(*missed);
    // Comes after the missed ones are delivered, since a notification that fell due while the game
    // was closed is on show, and can be opened, only from then on.
    if (openedFrom) Open(*openedFrom);
}

// Only one that is on show can be tapped.
void LocalNotifications::Open(int id) {
    if (!_displayed.contains(id))
        return Log::Warning("[Notifications] The game starts as usual: notification {} is not on show", id);
    _displayed.erase(id);
    Store();
    _openedFrom = id;
    _context.journal.Record(ESink::Notification, "opened", {{"id", id}});
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    if (_channels.insert(channel.id).second) Store();
}

void LocalNotifications::RequestPermission(const std::string& permission,
                                           std::function<void(PermissionAnswer, const std::string&)> done) {
    _context.AnswerLater([permission, done] { Complete(done, PermissionAnswer::Granted, permission); });
}

int LocalNotifications::Schedule(const NotificationRequest& request, const std::string& channelId) {
    // The counter is stored with the schedule, so ids go on across starts: after a stored 7 the
    // next is 8, even if 7 was cancelled.
    const int id = ++_lastId;
    DateTime& fireTime = _pending.insert_or_assign(id, Scheduled{channelId, request}).first->second.request.fireTime;
    // Changes the entry in the map through the reference, so the file and the journal both get the
    // UTC time.
    fireTime = fireTime.ToUtc();
    Store();
    _context.journal.Record(
        ESink::Notification, "scheduled",
        {{"id", id}, {"fireTime", fireTime.ToString()}, {"title", request.title}, {"text", request.text}});
    return id;
}

// Works for an id in either state, as delivery moves it from one set to the other. An unknown id
// changes nothing, and only a pending one is journalled as cancelled.
void LocalNotifications::Cancel(int id) {
    CancelDisplayed(id);
    if (_pending.erase(id) == 0) return;
    Store();
    _context.journal.Record(ESink::Notification, "cancelled", {{"id", id}});
}

void LocalNotifications::CancelDisplayed(int id) {
    if (_displayed.erase(id) > 0) Store();
}

void LocalNotifications::CancelAll() {
    _displayed.clear();
    // Needed for when nothing is pending: the loop below would then not write the cleared set.
    Store();
    while (!_pending.empty()) Cancel(_pending.begin()->first);
}

// Looks for the next due one afresh each time, because a handler may schedule or cancel and so
// change the map. Those missed before the start raise no event, as the constructor calls Deliver
// directly.
void LocalNotifications::DeliverDue() {
    while (const std::optional<int> id = FirstDue())
        if (Deliver(*id)) _onReceived.RaiseGuarded(*id);
}

// As on a phone, a notification on a channel that was never registered is dropped.
bool LocalNotifications::Deliver(int id) {
    // The id must be pending, as an id from FirstDue is. Taking the entry out first lets a single
    // Store write both the removal and the new place on show.
    const Scheduled due = std::move(_pending.extract(id).mapped());
    const bool shown = _channels.contains(due.channel);
    if (shown) _displayed.insert(id);
    Store();
    if (shown) _context.journal.Record(ESink::Notification, "delivered", {{"id", id}, {"title", due.request.title}});
    return shown;
}

// Goes by id, not by time: if 2 was due at 10:00 and 5 at 09:00, then at 10:01 it returns 2 first.
std::optional<int> LocalNotifications::FirstDue() const {
    for (const auto& [id, scheduled] : _pending)
        if (scheduled.request.fireTime <= Time::WallClock()) return id;
    return std::nullopt;
}

void LocalNotifications::Load() {
    const std::optional<std::string> content = _context.disk.Read(_file);
    // Without a file the schedule is empty and the first id will be 1.
    if (!content) return;
    const Json document = Json::parse(*content);
    _lastId = document.at("lastId");
    for (const Json& stored : document.at("scheduled")) _pending.emplace(stored.at("id").get<int>(), FromJson(stored));
    // A phone keeps its channels and the shown notifications across starts; older files have neither.
    _channels = document.value("channels", std::set<std::string>{});
    _displayed = document.value("shown", std::set<int>{});
}

void LocalNotifications::Store() {
    Json document = {{"lastId", _lastId}, {"scheduled", Json::array()}, {"channels", _channels}, {"shown", _displayed}};
    for (const auto& [id, scheduled] : _pending) document["scheduled"].push_back(ToJson(id, scheduled));
    // A failed write does not stop the caller. The state in memory stays ahead of the file until a
    // later Store, which writes everything again.
    Guarded([&] { _context.disk.Replace(_file, document.dump(1) + '\n', Disk::Durability::Cached); });
}

}  // namespace platform
