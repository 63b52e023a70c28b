/*
 * Runs the popup that offers a newly reached challenge. On each show it unlocks the challenge
 * mode, picks the challenge from the endless record, marks it as shown and fills in its number and
 * two decorative skins. The choice stays in currentChallengeData, which the play handler later
 * reads to spend a life, prepare the scene and report the start. Without a challenge the popup
 * goes straight to the maybe-later flow.
 */
#include "game/ui/modes/challenge_unlocked_ui.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/helpers.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_endless_mode.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_modes_service.h"
#include "game/progression/challenges/lives_service.h"
#include "game/ui/challenges/challenge_entry.h"
#include "game/ui/framework/bottle_view.h"
#include "game/ui/framework/ui_manager.h"

namespace game {

static const Registered<ChallengeUnlockedUI> registered;

void ChallengeUnlockedUI::Describe(Fields<ChallengeUnlockedUI>& fields) {
    using UI = ChallengeUnlockedUI;
    fields.Base<WindowUI>()
        .Add("playNowBtn", &UI::playNowBtn)
        .Add("maybeLaterBtn", &UI::maybeLaterBtn)
        .Add("challengeNumberText", &UI::challengeNumberText)
        .Add("bottleTr1", &UI::bottleTr1)
        .Add("bottleTr2", &UI::bottleTr2)
        .Add("bottlesSettings", &UI::bottlesSettings)
        .Add("challengeDatas", &UI::challengeDatas);
}

void ChallengeUnlockedUI::Construct(GameManager& gameManager, IGameDataService& gameData, LivesService& lives,
                                    platform::IAnalyticsSdk& analytics) {
    _gameManager = gameManager;
    _gameDataService = &gameData;
    _livesService = &lives;
    _analytics = &analytics;
}

void ChallengeUnlockedUI::OnAwake() {
    playNowBtn->OnClick.Subscribe(this, &ChallengeUnlockedUI::OnPlayNowBtnClicked);
    maybeLaterBtn->OnClick.Subscribe(this, &ChallengeUnlockedUI::OnMaybeLaterBtnClicked);
}

void ChallengeUnlockedUI::OnShowBegin() {
    UnlockScreen::OnShowBegin();
    // This happens before the lookup, so the mode is unlocked even when no challenge is found.
    _gameDataService->GameModesService().UnlockGameMod(GameMode::Challenge);
    currentChallengeData = ResolveCurrentChallengeData();
    if (!currentChallengeData) {
        Log::Warning("Looks like bad logic, we found no challengeData but popup has shown. Hiding.");
        return CompleteMaybeLaterFlow();
    }
    _gameDataService->ChallengeService().ChallengesShownAdd(currentChallengeData->challengeId);
    // Id 7 reads CHALLENGE #07.
    challengeNumberText->SetText(fmt::format("CHALLENGE #0{}", currentChallengeData->challengeId));
    StartMaybeLaterDelay();

    // At least two skins besides the default must exist, since at() throws on a shorter list.
    const std::vector<BottleData> skins = SelectRewardBottles();
    bottleTr1->SetBottle(skins.at(0).bottleType);
    bottleTr2->SetBottle(skins.at(1).bottleType);
}

// In random order; they are only decoration.
std::vector<BottleData> ChallengeUnlockedUI::SelectRewardBottles() const {
    std::vector<BottleData> skins = bottlesSettings->GetAllBottleForMoney();
    // Erasing before the shuffle keeps the default bottle out of the two places that get shown.
    std::erase_if(skins, [](const BottleData& skin) { return skin.bottleType == EBottleType::BottleDefault; });
    Shuffle(skins, Random::Cosmetic());
    return skins;
}

std::optional<ChallengeData> ChallengeUnlockedUI::ResolveCurrentChallengeData() const {
    const float record = _gameDataService->EndlessMode().EndlessModeRecord();
    const IChallengeService& challenges = _gameDataService->ChallengeService();
    std::optional<ChallengeData> furthest;
    // Each match replaces the one before, so the result is the last in list order, and the lists
    // must run from near to far. With distances 100, 200 and 300 and a record of 250, the second
    // challenge wins. Hard ones are skipped, and a record below every distance gives an empty
    // result.
    for (const ChallengeChapterData& chapter : challengeDatas->challengeChapterDatas)
        for (const ChallengeData& challenge : chapter.challenges)
            if (!challenge.hard && challenges.GetNormalChallengeUnlockDistance(challenge.challengeId) <= record)
                furthest = challenge;
    return furthest;
}

void ChallengeUnlockedUI::OnPlayNowBtnClicked() {
    if (IsPutOff()) return;
    // Running out of lives leaves currentChallengeData untouched, so a later click can still start
    // the same challenge.
    if (_gameDataService->ChallengeService().ChallengeHealth() < 1) {
        UIManager::ShowPopup(EPopupType::RefillLivesPopup);
        return;
    }
    // Needs the challenge that OnShowBegin stored. The life is taken only after the check above
    // has passed.
    const ChallengeData& challenge = *currentChallengeData;
    _livesService->HealthCount(-1);
    _gameManager->PrepareSceneForChallenge(challenge, challenge.challengeId);
    _gameDataService->ChallengeService().SetAllUnlockedToNotified();
    ReportChallengeStart(*_analytics, *_gameDataService, challenge);
}

}  // namespace game
