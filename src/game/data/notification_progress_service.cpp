/*
 * Sets up the stored notification record and edits its list of scheduled entries, writing it out
 * after each change. Finding gives a pointer into that list, and removing takes an entry by its
 * address, so what was found can be passed straight on to be removed.
 */
#include "game/data/notification_progress_service.h"

#include <algorithm>

namespace game {

NotificationProgressService::NotificationProgressService(platform::IPreferences& preferences)
    : _localData(preferences, "local_notifications_data") {}

const std::vector<ScheduledNotification>& NotificationProgressService::ScheduledNotificationList() const {
    return _localData->ScheduledNotificationList;
}

void NotificationProgressService::AddScheduledNotification(ScheduledNotification notification) {
    Add(_localData->ScheduledNotificationList, std::move(notification));
}

const ScheduledNotification* NotificationProgressService::FindScheduledNotification(
    const std::function<bool(const ScheduledNotification&)>& match) const {
    const auto found = std::ranges::find_if(ScheduledNotificationList(), match);
    return found != ScheduledNotificationList().end() ? &*found : nullptr;
}

void NotificationProgressService::RemoveScheduledNotification(const ScheduledNotification& notification) {
    std::vector<ScheduledNotification>& list = _localData->ScheduledNotificationList;
    // Addresses are compared, so a copy of an entry matches nothing; the list then stays as it is
    // and is still written.
    const auto entry = std::ranges::find_if(list, [&](const auto& each) { return &each == &notification; });
    if (entry != list.end()) list.erase(entry);
    _localData.Write();
}

}  // namespace game
