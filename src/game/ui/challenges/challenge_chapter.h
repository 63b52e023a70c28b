#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/challenge_data.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class Challenge;
class ChallengesScreen;
class IChallengeService;
class IGameDataService;

// A few challenges and the prize for winning them all.
class ChallengeChapter : public Component {
public:
    static void Describe(Fields<ChallengeChapter>& fields);
    void Construct(IGameDataService& gameData);

    // Items of the template for which the chapter has no challenge are left out.
    void SetChallenges(const ChallengeChapterData& data, int chapterIndex, ChallengesScreen& screen);
    void UpdateChallengeResults();
    void UpdateIsUnlocked();
    void UpdateInteractForButtons(int lives);

private:
    void OnCreate() override;
    void OnFirstFrame() override { CheckChallengesCompletion(); }
    void CheckChallengesCompletion();
    void OfferPrize(bool ready);
    void ChapterRewardGranted();
    void OnChapterCompleteBtnClicked();

    Ref<Text> chapterIdText;
    std::vector<Ref<Challenge>> challenges;
    Ref<Button> chapterPrizeBtn;
    Ref<SceneObject> prizeGrantedBtnObj;
    Ref<SceneObject> markerImage;
    Ref<SceneObject> markerRect;

    IChallengeService* _challengeService = nullptr;
    Ref<ChallengesScreen> challengesUI;
    ChallengeChapterData chapterData;
};

}  // namespace game
