#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "game/data/bottle_type.h"
#include "game/data/game_enums.h"
#include "game/data/prelude.h"

namespace game {

// One challenge: its room and its limits.
struct ChallengeData {
    static void Describe(Fields<ChallengeData>& fields);

    bool hard = false;
    int challengeId = 1;
    int unlockLevel = 0;
    bool completeHardLevelToUnlock = false;
    ChallengeType type = ChallengeType::None;
    Template roomTemplate;
    float levelTime = 0;  // seconds
    int levelJumps = 0;
};

// Challenges that share a prize.
struct ChallengeChapterData {
    static void Describe(Fields<ChallengeChapterData>& fields);

    std::vector<ChallengeData> challenges;
    EBottleType skinReward = EBottleType::BottleDefault;
    bool hardChapter = false;
    int chapterId = 0;
};

// The normal or the hard chapters, in display order.
struct ChallengesDataList {
    static void Describe(Fields<ChallengesDataList>& fields);

    std::vector<ChallengeChapterData> challengeChapterDatas;
    int challengesReward = 0;
};

}  // namespace game
