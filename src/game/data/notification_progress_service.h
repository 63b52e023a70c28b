/*
 * Keeps one record of notification ids, flags and scheduled entries, and writes it to the
 * preferences on every change. Getters read straight from the record. Setters, clears and adds go
 * through two private helpers, Set and Add, which change one member and then write; removing a
 * scheduled entry does its own write. No change waits for a later save.
 */
#pragma once

#include "game/data/device_record.h"
#include "game/data/i_notification_progress_service.h"

namespace game {

// The stored form of INotificationProgressService.
struct LocalNotificationData {
    bool NotificationPermissionAsked = false;
    std::vector<ScheduledNotification> ScheduledNotificationList;
    std::vector<int> DailyTaskNotifications;
    std::vector<std::string> DailyTaskNotificationsIOS;
    std::vector<int> ChallengeNotifications;
    // Numeric ids start as 0 and single text ids as nullopt, so either form can tell that no id
    // has been stored.
    int HealthRestoreNotificationId = 0;
    std::optional<std::string> HealthRestoreNotificationIosId;
    bool SkipHealthRestoreNotification = false;
    int UnfinishedChallengeNotificationId = 0;
    std::optional<std::string> UnfinishedChallengeNotificationIosId;
    int LeaderboardResetNotificationId = 0;
    std::optional<std::string> LeaderboardResetNotificationIosId;
    int Leaderboard12hNotificationId = 0;
    std::optional<std::string> Leaderboard12hNotificationIosId;

    // Hands each field to the visitor together with its name. A new field has to be listed here
    // too, or the visitor never sees it. The record's type is left open, so a const record can be
    // visited as well as a mutable one.
    static void Members(auto& record, auto&& member) {
        member("NotificationPermissionAsked", record.NotificationPermissionAsked);
        member("ScheduledNotificationList", record.ScheduledNotificationList);
        member("DailyTaskNotifications", record.DailyTaskNotifications);
        member("DailyTaskNotificationsIOS", record.DailyTaskNotificationsIOS);
        member("ChallengeNotifications", record.ChallengeNotifications);
        member("HealthRestoreNotificationId", record.HealthRestoreNotificationId);
        member("HealthRestoreNotificationIosId", record.HealthRestoreNotificationIosId);
        member("SkipHealthRestoreNotification", record.SkipHealthRestoreNotification);
        member("UnfinishedChallengeNotificationId", record.UnfinishedChallengeNotificationId);
        member("UnfinishedChallengeNotificationIosId", record.UnfinishedChallengeNotificationIosId);
        member("LeaderboardResetNotificationId", record.LeaderboardResetNotificationId);
        member("LeaderboardResetNotificationIosId", record.LeaderboardResetNotificationIosId);
        member("Leaderboard12hNotificationId", record.Leaderboard12hNotificationId);
        member("Leaderboard12hNotificationIosId", record.Leaderboard12hNotificationIosId);
    }
};

// Keeps the notifications' bookkeeping in the preference store.
class NotificationProgressService final : public INotificationProgressService {
public:
    using TextId = std::optional<std::string>;

    explicit NotificationProgressService(platform::IPreferences& preferences);

    bool NotificationPermissionAsked() const override { return _localData->NotificationPermissionAsked; }
    void SetNotificationPermissionAsked(bool asked) override { Set(_localData->NotificationPermissionAsked, asked); }
    bool SkipHealthRestoreNotification() const override { return _localData->SkipHealthRestoreNotification; }
    void SetSkipHealthRestoreNotification(bool skip) override { Set(_localData->SkipHealthRestoreNotification, skip); }

    // This is the live list, not a copy: adding, removing or clearing entries while looping over
    // it breaks the loop.
    const std::vector<ScheduledNotification>& ScheduledNotificationList() const override;
    void AddScheduledNotification(ScheduledNotification notification) override;
    // When several entries match, the one nearest the front of the list is returned. Adding
    // appends and removing keeps the order, so that is the one added earliest.
    const ScheduledNotification* FindScheduledNotification(
        const std::function<bool(const ScheduledNotification&)>& match) const override;
    void RemoveScheduledNotification(const ScheduledNotification& notification) override;
    void ClearSheduledNotifications() override { Set(_localData->ScheduledNotificationList, {}); }

    const std::vector<int>& DailyTaskNotifications() const override { return _localData->DailyTaskNotifications; }
    // Ids are appended without a look at those already there: adding 7 twice leaves 7, 7 until the
    // list is cleared.
    void AddDailyTaskNotification(int id) override { Add(_localData->DailyTaskNotifications, id); }
    void ClearDailyTaskNotifications() override { Set(_localData->DailyTaskNotifications, {}); }
    const std::vector<int>& ChallengeNotifications() const override { return _localData->ChallengeNotifications; }
    void AddChallengeNotification(int id) override { Add(_localData->ChallengeNotifications, id); }
    void ClearChallengeNotifications() override { Set(_localData->ChallengeNotifications, {}); }

    int HealthRestoreNotificationId() const override { return _localData->HealthRestoreNotificationId; }
    void SetHealthRestoreNotificationId(int id) override { Set(_localData->HealthRestoreNotificationId, id); }
    int UnfinishedChallengeNotificationId() const override { return _localData->UnfinishedChallengeNotificationId; }
    void SetUnfinishedChallengeNotificationId(int id) override {
        Set(_localData->UnfinishedChallengeNotificationId, id);
    }
    int LeaderboardResetNotificationId() const override { return _localData->LeaderboardResetNotificationId; }
    void SetLeaderboardResetNotificationId(int id) override { Set(_localData->LeaderboardResetNotificationId, id); }
    int Leaderboard12hNotificationId() const override { return _localData->Leaderboard12hNotificationId; }
    void SetLeaderboard12hNotificationId(int id) override { Set(_localData->Leaderboard12hNotificationId, id); }

    const std::vector<std::string>& DailyTaskNotificationsIOS() const override {
        return _localData->DailyTaskNotificationsIOS;
    }
    void AddDailyTaskNotificationIOS(const std::string& id) override { Add(_localData->DailyTaskNotificationsIOS, id); }
    void ClearDailyTaskNotificationsIOS() override { Set(_localData->DailyTaskNotificationsIOS, {}); }
    TextId HealthRestoreNotificationIosId() const override { return _localData->HealthRestoreNotificationIosId; }
    // The text is wrapped in the optional member, so the id has a value from then on, even when
    // the text is empty. No setter here puts it back to nullopt.
    void SetHealthRestoreNotificationIosId(const std::string& id) override {
        Set(_localData->HealthRestoreNotificationIosId, id);
    }
    TextId UnfinishedChallengeNotificationIosId() const override {
        return _localData->UnfinishedChallengeNotificationIosId;
    }
    void SetUnfinishedChallengeNotificationIosId(const std::string& id) override {
        Set(_localData->UnfinishedChallengeNotificationIosId, id);
    }
    TextId LeaderboardResetNotificationIosId() const override { return _localData->LeaderboardResetNotificationIosId; }
    void SetLeaderboardResetNotificationIosId(const std::string& id) override {
        Set(_localData->LeaderboardResetNotificationIosId, id);
    }
    TextId Leaderboard12hNotificationIosId() const override { return _localData->Leaderboard12hNotificationIosId; }
    void SetLeaderboard12hNotificationIosId(const std::string& id) override {
        Set(_localData->Leaderboard12hNotificationIosId, id);
    }

private:
    // type_identity_t keeps the value out of the deduction: T comes from the member alone, and the
    // value converts to it. This lets a std::string go into an optional<std::string>, and lets the
    // clearing methods pass {} for an empty list.
    template <class T>
    void Set(T& member, std::type_identity_t<T> value) {
        member = std::move(value);
        // Comes after the assignment, so that the new value is part of what is written. There is
        // no comparison with the old value, so setting the same one again writes too.
        _localData.Write();
    }

    // Both arguments take part in the deduction here, so the item must have exactly the element
    // type, such as int for a vector<int>. Appending may move the list's storage, which ends
    // pointers and references to its entries.
    template <class T>
    void Add(std::vector<T>& list, T item) {
        list.push_back(std::move(item));
        _localData.Write();
    }

    // Changing a member through this does not store it by itself; code that bypasses Set and Add
    // has to call Write afterwards, as RemoveScheduledNotification does.
    DeviceRecord<LocalNotificationData> _localData;
};

}  // namespace game
