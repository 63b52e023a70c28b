/*
 * Fills the achievements sheet: a summary line, a close button and one row object per achievement.
 * Open creates the rows from a template under the list object and hands each its data through
 * Show, which works out the numbers and the bar. Both views list their fields by name in Describe.
 */
#include "platform/desktop/views/achievements_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace platform {

using namespace engine;

static const Registered<AchievementsView, AchievementRowView> registered;

void AchievementsView::Describe(Fields<AchievementsView>& fields) {
    fields.Add("achievementsCloseBtn", &AchievementsView::achievementsCloseBtn)
        .Add("achievementsSummary", &AchievementsView::achievementsSummary)
        .Add("achievementsList", &AchievementsView::achievementsList)
        .Add("rowTemplate", &AchievementsView::rowTemplate);
}

void AchievementsView::Open(const std::string& player, const std::vector<AchievementRow>& achievements) {
    // Counts the completed flag and not the steps, just as the rows do for their badge.
    const auto earned = std::ranges::count_if(achievements, [](const auto& row) { return row.state.completed; });
    achievementsSummary->SetText(fmt::format("{}: {} of {} earned", player, earned, achievements.size()));
    achievementsCloseBtn->OnClick.Subscribe(this, [this] { Close(); });
    for (const AchievementRow& row : achievements)
        Instantiate<AchievementRowView>(rowTemplate, achievementsList.Get()).Show(row);
}

void AchievementRowView::Describe(Fields<AchievementRowView>& fields) {
    fields.Add("title", &AchievementRowView::title)
        .Add("steps", &AchievementRowView::steps)
        .Add("progress", &AchievementRowView::progress)
        .Add("earnedBadge", &AchievementRowView::earnedBadge);
}

void AchievementRowView::Show(const AchievementRow& row) {
    // At least 1, so that the division below is defined: a definition with 0 steps shows "0 / 1",
    // or "1 / 1" once completed.
    const int target = std::max(1, row.definition.steps);
    // Completion outweighs the step count: 4 of 10 steps shows "4 / 10" and a bar at 0.4, but "10
    // / 10" if completed. Surplus steps are cut to the target.
    const int reached = row.state.completed ? target : std::min(row.state.steps, target);
    title->SetText(row.definition.title);
    steps->SetText(fmt::format("{} / {}", reached, target));
    progress->SetFillAmount(static_cast<float>(reached) / static_cast<float>(target));
    earnedBadge->SetActive(row.state.completed);
}

}  // namespace platform
