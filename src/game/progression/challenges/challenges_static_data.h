#pragma once

#include "engine/scene/assets.h"
#include "game/data/challenge_data.h"

namespace game {

// The designer's challenge chapters, by difficulty.
struct ChallengesStaticData {
    static void Describe(Fields<ChallengesStaticData>& fields);
    void Validate(const AssetNode& node) const;

    const ChallengesDataList& NormalChallengesList() const { return *_normalChallengesList; }
    const ChallengesDataList& HardChallengesList() const { return *_hardChallengesList; }
    // Null when neither list has it.
    const ChallengeData* FindChallenge(int challengeId) const;

private:
    Asset<ChallengesDataList> _normalChallengesList;
    Asset<ChallengesDataList> _hardChallengesList;
};

}  // namespace game
