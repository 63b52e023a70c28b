/*
 * Gathers the skins that pass the starter, currency and ownership tests and picks one at random;
 * the result points into the catalogue's list and is valid only while that list stays unchanged.
 */
#include "game/ui/framework/prize_skin.h"

#include "engine/core/random.h"
#include "game/data/bottles_settings.h"

namespace game {

const BottleData* DrawPrizeSkin(const BottlesSettings& catalogue, const std::function<bool(EBottleType)>& isOwned) {
    std::vector<const BottleData*> prizes;
    for (const BottleData& skin : catalogue.bottleList) {
        const bool isStarter = skin.bottleType == EBottleType::BottleDefault || skin.bottleType == EBottleType::Bottle1;
        if (!isStarter && skin.groupType == EBottleGroupType::ForCurrency && !isOwned(skin.bottleType))
            prizes.push_back(&skin);
    }
    return prizes.empty() ? nullptr : Random::Game().Pick(prizes);
}

}  // namespace game
