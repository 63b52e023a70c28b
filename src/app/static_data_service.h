/*
 * Holds the static-data assets for the whole game and names the paths they are loaded from. Load
 * fills one handle per path, and the getters hand out plain pointers taken from those handles. A
 * caller has to allow for null, both before Load and for an asset that does not exist.
 */
#pragma once

#include <string_view>

#include "engine/scene/assets.h"
#include "game/data/i_static_data_service.h"

namespace app {

// The paths go to the asset lookup exactly as written. A misspelt one raises no error: it counts
// as a missing asset, and its getter returns null.
struct StaticDataAssetPath {
    static constexpr std::string_view UIStaticDataPath = "StaticData/UIStaticData";
    static constexpr std::string_view TasksStaticDataPath = "StaticData/TasksStaticData";
    static constexpr std::string_view ChallengesStaticDataPath = "StaticData/ChallengesStaticData";
    static constexpr std::string_view NotificationStaticDataPath = "StaticData/NotificationStaticData";
    static constexpr std::string_view AchievementsStaticDataPath = "StaticData/AchievementsStaticData";
    static constexpr std::string_view SettingsStaticDataPath = "StaticData/SettingsStaticData";
};

// Loads the static-data assets. It stands here because their types come from all over the game.
class StaticDataService final : public game::IStaticDataService {
public:
    // A missing asset stays null; a broken one throws.
    void Load() override;

    // The getters only lend: the handle stays with the service, and the caller must not delete
    // what it gets.
    const game::UIStaticData* UIStaticData() const override { return _ui.get(); }
    const game::TasksStaticData* TasksStaticData() const override { return _tasks.get(); }
    const game::ChallengesStaticData* ChallengesStaticData() const override { return _challenges.get(); }
    const game::NotificationStaticData* NotificationStaticData() const override { return _notifications.get(); }
    const game::AchievementsStaticData* AchievementsStaticData() const override { return _achievements.get(); }
    const game::SettingsStaticData* SettingsStaticData() const override { return _settings.get(); }

private:
    engine::Asset<game::UIStaticData> _ui;
    engine::Asset<game::TasksStaticData> _tasks;
    engine::Asset<game::ChallengesStaticData> _challenges;
    engine::Asset<game::NotificationStaticData> _notifications;
    engine::Asset<game::AchievementsStaticData> _achievements;
    engine::Asset<game::SettingsStaticData> _settings;
    // Never set back, so later calls of Load change nothing.
    bool _isLoaded = false;
};

}  // namespace app
