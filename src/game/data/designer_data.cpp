/*
 * Lists, for each small designer record, the fields that the scene engine can fill, pairing a name
 * with a member, and registers the types.
 */
#include "game/data/designer_data.h"

#include "engine/scene/registry.h"

namespace game {

// A new record type needs an entry here as well as its own Describe.
static const Registered<DailyChestData, GameModeData, TowerJumpData, NotificationData, NotificationListData> registered;

// The strings are the field names in the designers' data, so renaming a member must leave its
// string as it is.
void DailyChestData::Describe(Fields<DailyChestData>& fields) {
    fields.Add("chestId", &DailyChestData::chestId)
        .Add("reward", &DailyChestData::reward)
        .Add("unlockValue", &DailyChestData::unlockValue);
}

void GameModeData::Describe(Fields<GameModeData>& fields) {
    fields.Add("gameMode", &GameModeData::gameMode);
}

void TowerJumpData::Describe(Fields<TowerJumpData>& fields) {
    fields.Add("roomTemplate", &TowerJumpData::roomTemplate).Add("levelId", &TowerJumpData::levelId);
}

void NotificationData::Describe(Fields<NotificationData>& fields) {
    fields.Add("Title", &NotificationData::Title)
        .Add("Text", &NotificationData::Text)
        .Add("SmallIcon", &NotificationData::SmallIcon)
        .Add("LargeIcon", &NotificationData::LargeIcon);
}

void NotificationListData::Describe(Fields<NotificationListData>& fields) {
    fields.Add("addedVersion", &NotificationListData::addedVersion).Add("datas", &NotificationListData::datas);
}

}  // namespace game
