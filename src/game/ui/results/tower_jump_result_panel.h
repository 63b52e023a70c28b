#pragma once

#include "game/ui/results/result_panel.h"

namespace engine {
class Button;
}

namespace game {

class TowerJumpStars;

// A tower-jump level: its stars, and one more for an ad. It leads back to the list of levels.
class TowerJumpResultPanel : public ResultPanel {
public:
    static void Describe(Fields<TowerJumpResultPanel>& fields);

    RunResult Settle(bool won) override;
    void ContinueAfterUnlock(bool won) override;

private:
    void OnCreate() override;
    RunResult HandleTowerJumpWin();
    RunResult HandleTowerJumpLose();
    void OnGetStarBtnClicked();
    void GrantStar();

    Ref<TowerJumpStars> towerJumpStars;
    Ref<Button> getStarBtn;

    int _stars = 0;  // as the result showed them: the bottle flies on, and may touch another
};

}  // namespace game
