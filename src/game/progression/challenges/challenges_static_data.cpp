/*
 * Reads the two lists of challenges, rejects an asset that lacks either, and searches both for an
 * id.
 */
#include "game/progression/challenges/challenges_static_data.h"

#include "engine/scene/registry.h"

namespace game {

static const Registered<ChallengesStaticData> registered;

void ChallengesStaticData::Describe(Fields<ChallengesStaticData>& fields) {
    fields.Add("_normalChallengesList", &ChallengesStaticData::_normalChallengesList)
        .Add("_hardChallengesList", &ChallengesStaticData::_hardChallengesList);
}

void ChallengesStaticData::Validate(const AssetNode& node) const {
    // The list accessors dereference without a check, so both lists have to be there before
    // anything calls them.
    if (!_normalChallengesList || !_hardChallengesList) node.Fail("a list of challenges is missing");
}

const ChallengeData* ChallengesStaticData::FindChallenge(int challengeId) const {
    // Normal comes first, so an id found in both lists gives the normal challenge.
    for (const ChallengesDataList* list : {&NormalChallengesList(), &HardChallengesList()})
        for (const ChallengeChapterData& chapter : list->challengeChapterDatas)
            for (const ChallengeData& challenge : chapter.challenges)
                if (challenge.challengeId == challengeId) return &challenge;
    return nullptr;
}

}  // namespace game
