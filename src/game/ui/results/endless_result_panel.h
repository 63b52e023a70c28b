/*
 * Declares the result panel of endless mode, which carries one flag from settling the run to the
 * tap that follows.
 */
#pragma once

#include "engine/scene/assets.h"
#include "game/data/reward_settings.h"
#include "game/ui/results/result_panel.h"

namespace engine {
class Text;
}

namespace game {

class ChallengesUnlockService;

// An endless run: pays for its distance, keeps the record, and announces what a record has unlocked.
class EndlessResultPanel : public ResultPanel {
public:
    static void Describe(Fields<EndlessResultPanel>& fields);
    void Construct(const ResultServices& services, const RewardSettingsAsset& rewardSettings,
                   ChallengesUnlockService& challengesUnlock);

    RunResult Settle(bool won) override;
    bool TryUnlockAnything() override;
    void ContinueAfterUnlock(bool won) override { ContinueEndlessAfterUnlock(won); }

private:
    int PayDistanceReward(float distance);
    bool KeepRecord(float distance);
    void UpdateStanding();

    Ref<Text> endlessTravelledDistance;
    Ref<SceneObject> personalBestObj;
    Ref<Text> personalBestText;

    // Both pointers are borrowed and stay null until Construct, which must therefore come before
    // Settle.
    const RewardSettingsAsset* rewardSettingsAsset = nullptr;
    ChallengesUnlockService* _challengesUnlockService = nullptr;
    // Raised through TryUnlockChallenges in Settle, and cleared when TryUnlockAnything shows the
    // popup.
    bool needToShowChallengePopup = false;
};

}  // namespace game
