/*
 * Looks skins up in two catalogue lists, the ordinary and the premium one, and describes their
 * fields under the names used in data. Lookups are linear and the first match wins.
 */
#include "game/data/bottles_settings.h"

#include <algorithm>
#include <iterator>

#include "engine/scene/registry.h"

namespace game {

namespace {

const Registered<BottlesSettings> registered;

// The result points into the list, so it holds only until that list is changed or destroyed.
const BottleData* FindIn(const std::vector<BottleData>& list, EBottleType type) {
    const auto found = std::ranges::find(list, type, &BottleData::bottleType);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

void BottleData::Describe(Fields<BottleData>& fields) {
    fields.Add("bottleType", &BottleData::bottleType)
        .Add("bottleTemplate", &BottleData::bottleTemplate)
        .Add("groupType", &BottleData::groupType)
        .Add("uniqueTitle", &BottleData::uniqueTitle)
        .Add("isInstagram", &BottleData::isInstagram);
}

void BottlesSettings::Describe(Fields<BottlesSettings>& fields) {
    fields.Add("bottleList", &BottlesSettings::bottleList)
        .Add("premiumBottleList", &BottlesSettings::premiumBottleList);
}

const BottleData* BottlesSettings::GetBottleData(EBottleType type) const {
    const BottleData* data = FindIn(bottleList, type);
    return data ? data : FindIn(premiumBottleList, type);
}

EBottleGroupType BottlesSettings::GetBottleGroupType(EBottleType type) const {
    const BottleData* data = FindIn(bottleList, type);
    // A skin found only in premiumBottleList gives Unknown here, even though GetBottleData finds
    // it and its own groupType may say otherwise.
    return data ? data->groupType : EBottleGroupType::Unknown;
}

std::vector<BottleData> BottlesSettings::GetAllBottleForMoney() const {
    // The entries are copied in catalogue order, so the result stays valid when the catalogue
    // changes. Premium entries are not considered.
    std::vector<BottleData> forMoney;
    std::ranges::copy_if(bottleList, std::back_inserter(forMoney),
                         [](const BottleData& data) { return data.groupType == EBottleGroupType::ForCurrency; });
    return forMoney;
}

}  // namespace game
