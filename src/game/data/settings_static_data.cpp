/*
 * Registers the game-wide settings with the engine, names their fields and checks the required
 * one.
 */
#include "game/data/settings_static_data.h"

#include "engine/scene/registry.h"

namespace game {

static const Registered<SettingsStaticData> registered;

void SettingsStaticData::Describe(Fields<SettingsStaticData>& fields) {
    fields.Add("_bottlesSettings", &SettingsStaticData::_bottlesSettings)
        .Add("INSTAGRAM_URL", &SettingsStaticData::INSTAGRAM_URL);
}

void SettingsStaticData::Validate(const AssetNode& node) const {
    // BottlesSettings() dereferences this asset without a check, so its absence must be reported
    // here.
    if (!_bottlesSettings) node.Fail("\"_bottlesSettings\" is missing");
}

}  // namespace game
