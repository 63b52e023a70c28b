#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"

// Small designer records. Each can be written in place, or be a settings asset of its own.
namespace game {

// A chest on the completion bar of the daily or weekly tasks.
struct DailyChestData {
    static void Describe(Fields<DailyChestData>& fields);

    int chestId = 0;
    int reward = 0;         // gems
    float unlockValue = 0;  // percent of the bar
};

struct GameModeData {
    static void Describe(Fields<GameModeData>& fields);

    GameMode gameMode = GameMode::Normal;
};

// One level of tower jump.
struct TowerJumpData {
    static void Describe(Fields<TowerJumpData>& fields);

    Template roomTemplate;
    int levelId = 0;
};

struct NotificationData {
    static void Describe(Fields<NotificationData>& fields);

    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
};

// The texts that one kind of notification is drawn from.
struct NotificationListData {
    static void Describe(Fields<NotificationListData>& fields);

    std::string addedVersion = "1.0.0";
    std::vector<NotificationData> datas;
};

}  // namespace game
