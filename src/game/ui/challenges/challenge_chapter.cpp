/*
 * Manages one chapter of challenges and the prize for completing it. SetChallenges fits the
 * challenge slots to the chapter's data, and later refreshes are handed on to each remaining slot.
 * The prize is offered once every slot has a best result, and the claim is recorded in the
 * challenge service's list of rewarded chapters, from which a later refresh restores the claimed
 * look.
 */
#include "game/ui/challenges/challenge_chapter.h"

#include "engine/animation/tweens.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/lists.h"
#include "game/ui/challenges/challenge.h"
#include "game/ui/challenges/challenges_screen.h"

namespace game {

static const Registered<ChallengeChapter> registered;

void ChallengeChapter::Describe(Fields<ChallengeChapter>& fields) {
    fields.Add("chapterIdText", &ChallengeChapter::chapterIdText)
        .Add("challenges", &ChallengeChapter::challenges)
        .Add("chapterPrizeBtn", &ChallengeChapter::chapterPrizeBtn)
        .Add("prizeGrantedBtnObj", &ChallengeChapter::prizeGrantedBtnObj)
        .Add("markerImage", &ChallengeChapter::markerImage)
        .Add("markerRect", &ChallengeChapter::markerRect);
}

void ChallengeChapter::Construct(IGameDataService& gameData) {
    _challengeService = &gameData.ChallengeService();
}

void ChallengeChapter::OnCreate() {
    chapterPrizeBtn->OnClick.Subscribe(this, &ChallengeChapter::OnChapterCompleteBtnClicked);
    // Started once and left running; OfferPrize merely switches markerImage on and off.
    TweenScale(this, markerRect, 1.2f, 1).LoopForever(ELoop::Yoyo);
}

void ChallengeChapter::SetChallenges(const ChallengeChapterData& data, int chapterIndex, ChallengesScreen& screen) {
    chapterData = data;
    challengesUI = screen;
    // Surplus slots are hidden and removed, so later loops skip them: four slots with three
    // challenges leave three. This also keeps the index below within the data. Removed slots are
    // not brought back by a later call.
    for (; challenges.size() > data.challenges.size(); challenges.pop_back())
        challenges.back()->Object().SetActive(false);
    for (size_t i = 0; i < challenges.size(); ++i) challenges[i]->SetParameters(data.challenges[i], screen);
    chapterIdText->SetText(fmt::format("CHAPTER {}", chapterIndex + 1));
}

void ChallengeChapter::UpdateChallengeResults() {
    for (const Ref<Challenge>& challenge : challenges) challenge->UpdateBestResult();
    // Runs after the loop because it reads the HasBestResult flags which the loop refreshes.
    CheckChallengesCompletion();
}

void ChallengeChapter::UpdateIsUnlocked() {
    for (const Ref<Challenge>& challenge : challenges) challenge->UpdateIsUnlocked();
}

void ChallengeChapter::UpdateInteractForButtons(int lives) {
    for (const Ref<Challenge>& challenge : challenges) challenge->UpdateInteractForButtons(lives > 0);
}

void ChallengeChapter::CheckChallengesCompletion() {
    const bool claimed = Contains(_challengeService->RewardedChapters(), chapterData.chapterId);
    if (claimed) ChapterRewardGranted();
    // A claimed chapter is not offered again, whatever its results. For an empty list all_of is
    // true.
    OfferPrize(!claimed && std::ranges::all_of(challenges, [](const auto& item) { return item->HasBestResult(); }));
}

void ChallengeChapter::OfferPrize(bool ready) {
    chapterPrizeBtn->SetInteractable(ready);
    markerImage->SetActive(ready);
}

void ChallengeChapter::ChapterRewardGranted() {
    chapterPrizeBtn->Object().SetActive(false);
    prizeGrantedBtnObj->SetActive(true);
}

void ChallengeChapter::OnChapterCompleteBtnClicked() {
    // Noted first, so that the save which the prize requests holds the claim too.
    _challengeService->RewardedChapters().push_back(chapterData.chapterId);
    // Disables the button before the prize is requested; the button is hidden only afterwards, by
    // ChapterRewardGranted.
    OfferPrize(false);
    challengesUI->ChapterReward(chapterData.hardChapter);
    ChapterRewardGranted();
}

}  // namespace game
