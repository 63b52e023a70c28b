/*
 * Registers the perfect landing settings and binds each field to the name used for it in the data.
 * The values are read by the detector, which takes the delay and the stability limits, and by the
 * coordinator, which takes the modes, reward, tutorial words and streak interval.
 */
#include "game/play/perfect_landing/perfect_landing_config.h"

#include "engine/scene/registry.h"

namespace game {

static const Registered<PerfectLandingConfig> registered;

void PerfectLandingConfig::Describe(Fields<PerfectLandingConfig>& fields) {
    using Config = PerfectLandingConfig;
    // The three limits on angle and speed are inclusive and must all be met for a perfect landing.
    // A streakEveryN of zero or less turns off the streak sound for zone landings.
    fields.Add("allowedModes", &Config::allowedModes)
        .Add("rewardAmount", &Config::rewardAmount)
        .Add("firstTutorialText", &Config::firstTutorialText)
        .Add("secondTutorialText", &Config::secondTutorialText)
        .Add("delayBetweenTutorialAndReward", &Config::delayBetweenTutorialAndReward)
        .Add("tutorialPopupTemplate", &Config::tutorialPopupTemplate)
        .Add("rewardPopupTemplate", &Config::rewardPopupTemplate)
        .Add("tutorialGemSprite", &Config::tutorialGemSprite)
        .Add("tutorialPopupRiseDuration", &Config::tutorialPopupRiseDuration)
        .Add("tutorialPopupRiseHeight", &Config::tutorialPopupRiseHeight)
        .Add("stabilityDelaySeconds", &Config::stabilityDelaySeconds)
        .Add("maxUprightAngleDegrees", &Config::maxUprightAngleDegrees)
        .Add("maxLinearSpeed", &Config::maxLinearSpeed)
        .Add("maxAngularSpeed", &Config::maxAngularSpeed)
        .Add("streakEveryN", &Config::streakEveryN)
        .Add("combo2VfxTemplate", &Config::combo2VfxTemplate)
        .Add("combo3PlusVfxTemplate", &Config::combo3PlusVfxTemplate);
}

}  // namespace game
