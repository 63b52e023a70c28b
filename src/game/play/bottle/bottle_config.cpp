/*
 * Lists the fields of the kick settings under fixed names, so that the flight of the bottle can be
 * set for each game mode.
 */
#include "game/play/bottle/bottle_config.h"

#include "engine/scene/registry.h"

namespace game {

static const Registered<BottleConfigList> registered;

void KickSettings::Describe(Fields<KickSettings>& fields) {
    fields.Add("firstKickPower", &KickSettings::firstKickPower)
        .Add("firstKickVector", &KickSettings::firstKickVector)
        .Add("secondKickPower", &KickSettings::secondKickPower)
        .Add("secondKickVector", &KickSettings::secondKickVector)
        .Add("gravity", &KickSettings::gravity);
}

void BottleConfig::Describe(Fields<BottleConfig>& fields) {
    // The kick fields come in through the base, so one added to KickSettings is described only
    // there.
    fields.Base<KickSettings>().Add("gameMode", &BottleConfig::gameMode);
}

void BottleConfigList::Describe(Fields<BottleConfigList>& fields) {
    fields.Add("configs", &BottleConfigList::configs);
}

}  // namespace game
