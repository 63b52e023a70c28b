#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"

namespace game {

// Perfect landings pay gems for landing upright and still on a marked spot. The feature is dormant: no zone reports a
// touch and every crystal starts out used, so in play nothing is ever paid.
struct PerfectLandingConfig {
    static void Describe(Fields<PerfectLandingConfig>& fields);

    std::vector<GameMode> allowedModes{GameMode::Endless};
    int rewardAmount = 1;

    std::string firstTutorialText = "Center!";
    std::string secondTutorialText = "Perfect!";
    float delayBetweenTutorialAndReward = 0.25f;  // seconds
    Template tutorialPopupTemplate;
    Template rewardPopupTemplate;
    Sprite tutorialGemSprite;
    float tutorialPopupRiseDuration = 1;  // seconds
    float tutorialPopupRiseHeight = 1;    // metres

    float stabilityDelaySeconds = 0.1f;  // from touching a zone to the verdict
    float maxUprightAngleDegrees = 10;
    float maxLinearSpeed = 0.25f;
    float maxAngularSpeed = 5;

    int streakEveryN = 3;  // every nth landing of a streak plays the streak sound
    Template combo2VfxTemplate;
    Template combo3PlusVfxTemplate;
};

}  // namespace game
