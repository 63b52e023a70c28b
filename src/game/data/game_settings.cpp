/*
 * Registers the component with the engine and names the fields that its description exposes.
 */
#include "game/data/game_settings.h"

#include "engine/scene/registry.h"

namespace game {

static const Registered<GameSettings> registered;

// The strings are separate from the member names, so renaming a member does not rename its entry.
void GameSettings::Describe(Fields<GameSettings>& fields) {
    fields.Add("reviveEnabled", &GameSettings::reviveEnabled)
        .Add("levelOverRewardEnabled", &GameSettings::levelOverRewardEnabled)
        .Add("outsideUnlockLevel", &GameSettings::outsideUnlockLevel);
}

}  // namespace game
