/*
 * Declares the sheet that lists achievements and the component for one row; the sheet creates rows
 * from its template and passes each an AchievementRow.
 */
#pragma once

#include "engine/scene/template.h"
#include "platform/desktop/services/local_game_services.h"
#include "platform/desktop/views/system_sheet.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace platform {

// The account's achievements as a list.
class AchievementsView : public SystemSheet {
public:
    static void Describe(engine::Fields<AchievementsView>& fields);
    // Call it once per instance: rows are added to the list and earlier ones are not removed.
    void Open(const std::string& player, const std::vector<AchievementRow>& achievements);

private:
    engine::Ref<engine::Button> achievementsCloseBtn;
    engine::Ref<engine::Text> achievementsSummary;
    engine::Ref<engine::SceneObject> achievementsList;
    // Its instances must carry an AchievementRowView, which Open asks for.
    engine::Template rowTemplate;
};

// One line of that list.
class AchievementRowView : public engine::Component {
public:
    static void Describe(engine::Fields<AchievementRowView>& fields);
    void Show(const AchievementRow& row);

private:
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> steps;
    engine::Ref<engine::Image> progress;
    // Active only while the achievement is completed.
    engine::Ref<engine::SceneObject> earnedBadge;
};

}  // namespace platform
