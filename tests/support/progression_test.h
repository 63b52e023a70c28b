#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/static_data_service.h"
#include "engine/core/time.h"
#include "game/data/game_data_service.h"
#include "game/progression/notifications/notification_service.h"
#include "support/services_test.h"

namespace support {

inline constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";  // summer time from 2027-03-28

// A new saved game on the local services, in UTC, on Monday 2027-03-01 at 09:00.
class ProgressionTest : public ServicesTest {
protected:
    ProgressionTest() {
        SetZone("UTC0");
        gameData.SetData({});
        gameData.OnSaveRequested.Subscribe(&owner, [this] { ++saves; });
    }

    static void SetZone(const char* zone) {
        setenv("TZ", zone, 1);
        tzset();
    }
    static engine::DateTime At(const std::string& time) { return engine::DateTime::Parse(time).value(); }
    static void SetClock(const std::string& time) { engine::Time::SetWallClock(At(time).ToUtc()); }

    game::GameDataDto& Record() { return gameData.Data(); }

    // When the scheduled notifications will fire: UTC, to the minute.
    std::vector<std::string> Reminders() const {
        std::vector<std::string> times;
        for (const auto& [id, each] : services.notifications.Pending())
            times.push_back(each.request.fireTime.ToString().substr(0, 16));
        return times;
    }

    std::vector<std::string> TakeNames(platform::ESink sink) {
        std::vector<std::string> names;
        for (const platform::JournalEntry& entry : TakeSent(sink)) names.push_back(entry.name);
        return names;
    }

    app::StaticDataService staticData;  // each test loads it, after providing any asset of its own
    game::GameDataService gameData{preferences, services.analytics};
    game::NotificationService notifications{staticData, gameData, services.notifications};
    int saves = 0;
};

}  // namespace support
