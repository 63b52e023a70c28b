/*
 * Describes the challenge catalogue by field name. The types nest: a list holds chapters, and a
 * chapter holds challenges, each with its own description.
 */
#include "game/data/challenge_data.h"

#include "engine/scene/registry.h"

namespace game {

static const Registered<ChallengeData, ChallengeChapterData, ChallengesDataList> registered;

void ChallengeData::Describe(Fields<ChallengeData>& fields) {
    // A new member must be added here as well as in the struct, or the description leaves it out.
    // The names are separate strings, so renaming a member does not rename its field.
    fields.Add("hard", &ChallengeData::hard)
        .Add("challengeId", &ChallengeData::challengeId)
        .Add("unlockLevel", &ChallengeData::unlockLevel)
        .Add("completeHardLevelToUnlock", &ChallengeData::completeHardLevelToUnlock)
        .Add("type", &ChallengeData::type)
        .Add("roomTemplate", &ChallengeData::roomTemplate)
        .Add("levelTime", &ChallengeData::levelTime)
        .Add("levelJumps", &ChallengeData::levelJumps);
}

void ChallengeChapterData::Describe(Fields<ChallengeChapterData>& fields) {
    fields.Add("challenges", &ChallengeChapterData::challenges)
        .Add("skinReward", &ChallengeChapterData::skinReward)
        .Add("hardChapter", &ChallengeChapterData::hardChapter)
        .Add("chapterId", &ChallengeChapterData::chapterId);
}

void ChallengesDataList::Describe(Fields<ChallengesDataList>& fields) {
    fields.Add("challengeChapterDatas", &ChallengesDataList::challengeChapterDatas)
        .Add("challengesReward", &ChallengesDataList::challengesReward);
}

}  // namespace game
