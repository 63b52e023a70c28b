#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/data/bottle_type.h"
#include "game/data/prelude.h"

namespace game {

// One skin of the catalogue.
struct BottleData {
    static void Describe(Fields<BottleData>& fields);

    EBottleType bottleType = EBottleType::BottleDefault;
    Template bottleTemplate;  // its model
    EBottleGroupType groupType = EBottleGroupType::Unknown;
    std::string uniqueTitle;
    bool isInstagram = false;  // unlocked by a visit to the publisher's social page
};

// The skin catalogue.
struct BottlesSettings {
    static void Describe(Fields<BottlesSettings>& fields);

    // Searches bottleList, then premiumBottleList; null when neither has the skin.
    const BottleData* GetBottleData(EBottleType type) const;
    // Unknown for a skin that is not in bottleList.
    EBottleGroupType GetBottleGroupType(EBottleType type) const;
    std::vector<BottleData> GetAllBottleForMoney() const;

    std::vector<BottleData> bottleList;
    std::vector<BottleData> premiumBottleList;
};

}  // namespace game
