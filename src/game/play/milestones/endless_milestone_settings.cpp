/*
 * Registers the endless milestone settings and binds their fields by name, one list for each of
 * the three structs. EndlessMilestoneSettings holds the other two structs as fields, so their
 * lists are reached through its own. Validate then checks the one entry that has no default value
 * to fall back on.
 */
#include "game/play/milestones/endless_milestone_settings.h"

#include "engine/scene/registry.h"

namespace game {

static const Registered<EndlessMilestoneSettings> registered;

void MilestoneExtraLivesSettings::Describe(Fields<MilestoneExtraLivesSettings>& fields) {
    using Settings = MilestoneExtraLivesSettings;
    fields.Add("MilestoneNumber", &Settings::MilestoneNumber)
        .Add("CheckDistance", &Settings::CheckDistance)
        .Add("LivesCondition", &Settings::LivesCondition)
        .Add("LivesReward", &Settings::LivesReward);
}

void MilestoneRewardAnimationSettings::Describe(Fields<MilestoneRewardAnimationSettings>& fields) {
    using Settings = MilestoneRewardAnimationSettings;
    fields.Add("MaxDistance", &Settings::MaxDistance)
        .Add("MaxDuration", &Settings::MaxDuration)
        .Add("DistanceThreshold", &Settings::DistanceThreshold);
}

void EndlessMilestoneSettings::Describe(Fields<EndlessMilestoneSettings>& fields) {
    using Settings = EndlessMilestoneSettings;
    fields.Add("DefaultMilestoneIntervalMeters", &Settings::DefaultMilestoneIntervalMeters)
        .Add("MilestoneRoomTemplate", &Settings::MilestoneRoomTemplate)
        .Add("ExtraLivesSettings", &Settings::ExtraLivesSettings)
        .Add("RewardAnimationSettings", &Settings::RewardAnimationSettings);
}

// The numbers all have defaults in the header, but a template starts out empty and tests false, so
// leaving it unset is reported on the node that holds the settings.
void EndlessMilestoneSettings::Validate(const AssetNode& node) const {
    if (!MilestoneRoomTemplate) node.Fail("a MilestoneRoomTemplate is needed");
}

}  // namespace game
