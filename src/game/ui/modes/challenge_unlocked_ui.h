/*
 * Declares a popup whose two halves meet in currentChallengeData: OnShowBegin fills it, and the
 * play button acts on it. The putting-off part comes from UnlockScreen.
 */
#pragma once

#include <optional>

#include "engine/scene/assets.h"
#include "game/data/bottles_settings.h"
#include "game/data/challenge_data.h"
#include "game/ui/modes/unlock_screen.h"

namespace engine {
class Text;
}

namespace platform {
class IAnalyticsSdk;
}

namespace game {

class BottleView;
class GameManager;
class IGameDataService;
class LivesService;

// Announces the furthest challenge that the endless record has opened.
class ChallengeUnlockedUI : public UnlockScreen {
public:
    static void Describe(Fields<ChallengeUnlockedUI>& fields);
    // The services are kept as plain pointers, so they must outlive the window.
    void Construct(GameManager& gameManager, IGameDataService& gameData, LivesService& lives,
                   platform::IAnalyticsSdk& analytics);

private:
    void OnAwake() override;
    void OnShowBegin() override;
    void OnPlayNowBtnClicked();
    std::vector<BottleData> SelectRewardBottles() const;
    // Empty when the record has reached no normal challenge.
    std::optional<ChallengeData> ResolveCurrentChallengeData() const;

    Ref<Button> playNowBtn;
    Ref<Text> challengeNumberText;
    Ref<BottleView> bottleTr1;
    Ref<BottleView> bottleTr2;
    Asset<const BottlesSettings> bottlesSettings;
    Asset<const ChallengesDataList> challengeDatas;

    Ref<GameManager> _gameManager;
    IGameDataService* _gameDataService = nullptr;
    LivesService* _livesService = nullptr;
    platform::IAnalyticsSdk* _analytics = nullptr;
    // A copy of the chosen entry, replaced on each show, so the number on display and the
    // challenge started come from the same lookup.
    std::optional<ChallengeData> currentChallengeData;
};

}  // namespace game
