/*
 * Fills the service's asset handles from the fixed paths, once in the life of the service.
 */
#include "app/static_data_service.h"

#include "engine/scene/fields.h"
#include "game/data/settings_static_data.h"
#include "game/progression/achievements/achievements_static_data.h"
#include "game/progression/challenges/challenges_static_data.h"
#include "game/progression/notifications/notification_static_data.h"
#include "game/progression/tasks/tasks_static_data.h"
#include "game/ui/framework/ui_static_data.h"

namespace app {

using namespace engine;

namespace {

template <class T>
void LoadIfPresent(Asset<T>& asset, std::string_view path) {
    // A missing asset leaves the handle as it was, which is null on the first load, and the getter
    // passes that null on.
    if (Assets::Exists(path)) asset = Assets::Load<T>(path);
}

}  // namespace

void StaticDataService::Load() {
    if (_isLoaded) return;
    LoadIfPresent(_ui, StaticDataAssetPath::UIStaticDataPath);
    LoadIfPresent(_tasks, StaticDataAssetPath::TasksStaticDataPath);
    LoadIfPresent(_challenges, StaticDataAssetPath::ChallengesStaticDataPath);
    LoadIfPresent(_notifications, StaticDataAssetPath::NotificationStaticDataPath);
    LoadIfPresent(_achievements, StaticDataAssetPath::AchievementsStaticDataPath);
    LoadIfPresent(_settings, StaticDataAssetPath::SettingsStaticDataPath);
    // Set last, so that a load which throws does not count as done: the next call goes through all
    // six assets again, those already loaded included.
    _isLoaded = true;
}

}  // namespace app
