#pragma once

#include "game/ui/results/result_panel.h"

namespace engine {
class Text;
}

namespace game {

// A challenge: its new records, or the limit that ended it. It leads back to the list of challenges.
class ChallengeResultPanel : public ResultPanel {
public:
    static void Describe(Fields<ChallengeResultPanel>& fields);

    RunResult Settle(bool won) override;
    void ContinueAfterUnlock(bool won) override;

private:
    RunResult HandleChallengeWin();
    RunResult HandleChallengeLose();
    void TrackMastery(bool hard);
    int ChallengesFinishedCount(bool hard) const;
    void UpdateChallengeTaskProgress();
    void ShowChallengeNewRecord();

    Ref<SceneObject> timeRecord;
    Ref<SceneObject> jumpRecord;
    Ref<Text> newRecordTimeText;
    Ref<Text> newRecordJumpText;
    Ref<Text> failReasonText;
};

}  // namespace game
