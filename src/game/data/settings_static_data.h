#pragma once

#include <string>

#include "engine/scene/assets.h"
#include "game/data/bottles_settings.h"

namespace game {

// The game-wide settings that are loaded at start.
struct SettingsStaticData {
    static void Describe(Fields<SettingsStaticData>& fields);

    const game::BottlesSettings& BottlesSettings() const { return *_bottlesSettings; }
    void Validate(const AssetNode& node) const;

    std::string INSTAGRAM_URL;  // the publisher's social page

private:
    Asset<game::BottlesSettings> _bottlesSettings;
};

}  // namespace game
