/*
 * Builds the normal and hard challenge lists from static data and keeps their chapters, lives and
 * badges current. OnAwake connects buttons and service events, and the first OnEnable instantiates
 * the chapters; later refreshes walk the lists filled then. While the screen is visible, OnFrame
 * updates the lives texts each frame and the buttons on a timer. TryStartLevel takes a life before
 * it prepares the scene and reports the start. ChapterReward draws a prize and splits the payout
 * with the reward panel, which calls back into GemReward when no skin is left.
 */
#include "game/ui/challenges/challenges_screen.h"

#include "engine/audio/audio.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/data/i_achievement_progress_service.h"
#include "game/data/i_challenge_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_static_data_service.h"
#include "game/play/flow/run_context.h"
#include "game/progression/challenges/challenges_static_data.h"
#include "game/progression/challenges/i_reward_service.h"
#include "game/progression/challenges/lives_service.h"
#include "game/ui/challenges/challenge.h"
#include "game/ui/challenges/challenge_chapter.h"
#include "game/ui/challenges/challenge_entry.h"
#include "game/ui/challenges/chapter_reward.h"
#include "game/ui/challenges/lives_text.h"
#include "game/ui/framework/daily_weekly_reward_vfx.h"
#include "game/ui/framework/light_rays.h"
#include "game/ui/framework/rewarded_ads.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<ChallengesScreen> registered;

constexpr float kChapterHeight = 750;
constexpr float kListTail = 275;
// Ad availability is polled at this interval, so while the screen stays open a newly loaded ad can
// take about half a second to show on the buttons.
constexpr float kRefreshSeconds = 0.5f;
// Keep equal to the number of EChapterPrize values, because ChapterReward casts the drawn number
// straight to that enum.
constexpr int kPrizeKinds = 3;

// A linear search that returns the first match, or null when the id is not in the list. Callers
// have to handle the null.
const Challenge* FindById(const std::vector<Ref<Challenge>>& list, int challengeId) {
    const auto found = std::ranges::find_if(list, [&](const auto& item) { return item->Id() == challengeId; });
    return found == list.end() ? nullptr : found->Get();
}

// An id missing from the list counts as not completed, just like a challenge without a best
// result.
bool IsCompleted(const std::vector<Ref<Challenge>>& list, int challengeId) {
    const Challenge* challenge = FindById(list, challengeId);
    return challenge && challenge->HasBestResult();
}

void OfferRefill() {
    UIManager::ShowPopup(EPopupType::RefillLivesPopup);
}

}  // namespace

void ChallengesScreen::Describe(Fields<ChallengesScreen>& fields) {
    fields.Base<TabbedScreen>()
        .Add("chapterReward", &ChallengesScreen::chapterReward)
        .Add("flyingsGems", &ChallengesScreen::flyingsGems)
        .Add("gemsRect", &ChallengesScreen::gemsRect)
        .Add("lightsTr", &ChallengesScreen::lightsTr)
        .Add("chapterTemplate", &ChallengesScreen::chapterTemplate)
        .Add("normalChallengesTr", &ChallengesScreen::normalChallengesTr)
        .Add("hardChallengesTr", &ChallengesScreen::hardChallengesTr)
        .Add("normalScrollViewRect", &ChallengesScreen::normalScrollViewRect)
        .Add("hardScrollViewRect", &ChallengesScreen::hardScrollViewRect)
        .Add("chapterNormalComingSoonTr", &ChallengesScreen::chapterNormalComingSoonTr)
        .Add("chapterHardComingSoonTr", &ChallengesScreen::chapterHardComingSoonTr)
        .Add("chapterNormalComingSoonText", &ChallengesScreen::chapterNormalComingSoonText)
        .Add("chapterHardComingSoonText", &ChallengesScreen::chapterHardComingSoonText)
        .Add("normalChallengesBtn", &ChallengesScreen::normalChallengesBtn)
        .Add("hardChallengesBtn", &ChallengesScreen::hardChallengesBtn)
        .Add("normalChallengesObj", &ChallengesScreen::normalChallengesObj)
        .Add("hardChallengesObj", &ChallengesScreen::hardChallengesObj)
        .Add("normalBtnPanel", &ChallengesScreen::normalBtnPanel)
        .Add("hardBtnPanel", &ChallengesScreen::hardBtnPanel)
        .Add("normalBtnText", &ChallengesScreen::normalBtnText)
        .Add("hardBtnText", &ChallengesScreen::hardBtnText)
        .Add("normalChallengesNotificationIcon", &ChallengesScreen::normalChallengesNotificationIcon)
        .Add("hardChallengesNotificationIcon", &ChallengesScreen::hardChallengesNotificationIcon)
        .Add("healthRect", &ChallengesScreen::healthRect)
        .Add("healthTimerText", &ChallengesScreen::healthTimerText)
        .Add("healthCountText", &ChallengesScreen::healthCountText)
        .Add("refillLivesBtn", &ChallengesScreen::refillLivesBtn);
}

// Stores plain pointers to the services, so they have to outlive the screen. It must run before
// OnAwake, which already uses the lives service and the run.
void ChallengesScreen::Construct(GameManager& gameManager, RunContext& run, IRewardService& rewards,
                                 IGameDataService& gameData, IStaticDataService& staticData, LivesService& lives,
                                 platform::IAnalyticsSdk& analytics) {
    _gameManager = gameManager;
    _run = &run;
    _rewardService = &rewards;
    _gameDataService = &gameData;
    _challenges = &gameData.ChallengeService();
    _staticDataService = &staticData;
    _livesService = &lives;
    _analytics = &analytics;
}

void ChallengesScreen::OnAwake() {
    TabbedScreen::OnAwake();
    normalChallengesBtn->OnClick.Subscribe(this, [this] { OnChallengesUIBtnClicked(true); });
    hardChallengesBtn->OnClick.Subscribe(this, [this] { OnChallengesUIBtnClicked(false); });
    refillLivesBtn->OnClick.Subscribe(this, OfferRefill);
    _livesService->OnHealthValueChanged.Subscribe(this, &ChallengesScreen::UpdateInteractForButtons);
    _run->UpdateBestResults.Subscribe(this, &ChallengesScreen::UpdateChallengeResults);
    _run->UpdateIsUnlockedAction.Subscribe(this, &ChallengesScreen::UpdateIsUnlocked);
    // Goes through the click handler so that panels, tab colours and the open-tab flag agree from
    // the start. If the normal badge is lit at this point, it is cleared as well.
    OnChallengesUIBtnClicked(true);
}

void ChallengesScreen::OnEnable() {
    // The exchange sets the flag and returns its old value, so only the first enable builds the
    // chapters. A second load would append every chapter and challenge again and shift the
    // numbers.
    if (!std::exchange(challengesLoaded, true)) {
        LoadChallenges();
        CheckIsUnlocked();
    }
    ShowLivesPanel();
    // The refreshes from here on walk the lists, so they have to follow the load; before it they
    // would find nothing to update.
    RefreshButtons();
    UpdateChallengeResults();
    UpdateIsUnlocked();
}

void ChallengesScreen::Show() {
    // A run may have changed them without another level having been prepared since.
    UpdateChallengeResults();
    RefreshButtons();
    WindowUI::Show();
    ShowLivesPanel();
    // Opening the screen on the normal tab counts as seeing its news. The badge is not tested
    // first, so the unlocked challenges are marked as notified on each such opening.
    if (normalChallengesTabOpened) ClearBadge(true);
}

void ChallengesScreen::OnFrame() {
    // While hidden, the refresh timer stands still too. That leaves no stale buttons on opening,
    // since Show refreshes them itself.
    if (!IsVisible()) return;
    RotateLights(*lightsTr);
    timer += Time::Delta();
    if (timer >= kRefreshSeconds) {
        timer = 0;
        RefreshButtons();
    }
    UpdateLivesTexts();
}

void ChallengesScreen::LoadChallenges() {
    const ChallengesStaticData& data = *_staticDataService->ChallengesStaticData();
    // The normal list goes first; challengeChapters relies on this order to hold the normal
    // chapters before the hard ones.
    LoadList(data.NormalChallengesList(), *normalChallengesTr, *normalScrollViewRect, *chapterNormalComingSoonTr,
             *chapterNormalComingSoonText);
    LoadList(data.HardChallengesList(), *hardChallengesTr, *hardScrollViewRect, *chapterHardComingSoonTr,
             *chapterHardComingSoonText);
}

void ChallengesScreen::LoadList(const ChallengesDataList& list, SceneObject& parent, RectTransform& content,
                                SceneObject& comingSoon, Text& comingSoonText) {
    int chapters = 0;
    for (const ChallengeChapterData& data : list.challengeChapterDatas) {
        ChallengeChapter& chapter = Instantiate<ChallengeChapter>(chapterTemplate, &parent);
        // The index starts at 0 in each list, so the first normal and the first hard chapter both
        // get 0. After the loop the same variable holds the chapter count.
        chapter.SetChallenges(data, chapters++, *this);
        challengeChapters.emplace_back(chapter);
    }
    // Has to follow the loop, so that the placeholder ends up behind the chapters just added.
    comingSoon.SetAsLastSibling();
    comingSoonText.SetText(fmt::format("CHAPTER {}", chapters + 1));
    // The extra chapter height makes room for the placeholder. Three chapters give (3 + 1) * 750 +
    // 275 = 3275, and an empty list still gives 1025.
    content.SetHeight(static_cast<float>(chapters + 1) * kChapterHeight + kListTail);
}

// Numbers follow the order of the calls and run on across chapters: if the first chapter adds five
// challenges, the next one gets 6. Normal and hard challenges are counted apart, and numbering
// starts at 1, which leaves 0 free for HardChallengeNumber to mean absent.
void ChallengesScreen::AddChallenge(Challenge& challenge, bool hard) {
    std::vector<Ref<Challenge>>& list = hard ? hardChallenges : normalChallenges;
    list.emplace_back(challenge);
    challenge.SetNumber(static_cast<int>(list.size()));
}

void ChallengesScreen::UpdateChallengeResults() {
    for (const Ref<ChallengeChapter>& chapter : challengeChapters) chapter->UpdateChallengeResults();
}

void ChallengesScreen::UpdateIsUnlocked() {
    for (const Ref<ChallengeChapter>& chapter : challengeChapters) chapter->UpdateIsUnlocked();
    CheckIsUnlocked();
}

// Uses the same test that opens the challenges, so a lasting unlock and a sufficient record both
// count towards the achievement.
void ChallengesScreen::CheckIsUnlocked() {
    if (AreChallengesOpen(*_gameDataService))
        _gameDataService->AchievementService().TrackStep(AchievementsType::UnlockChallenges, 1);
}

// Brings together the two inputs that change without a click: whether a rewarded ad is loaded, set
// on each challenge, and the current lives, passed on to the chapters.
void ChallengesScreen::RefreshButtons() {
    for (const auto* list : {&normalChallenges, &hardChallenges})
        for (const Ref<Challenge>& challenge : *list) challenge->SetUnlockNowAvailable(IsRewardedLoaded());
    UpdateInteractForButtons(_challenges->ChallengeHealth());
}

// Also called directly by the health event, so the buttons react to a changed life count without
// waiting for the timer.
void ChallengesScreen::UpdateInteractForButtons(int lives) {
    for (const Ref<ChallengeChapter>& chapter : challengeChapters) chapter->UpdateInteractForButtons(lives);
}

void ChallengesScreen::ShowLivesPanel() {
    healthRect->SetActive(true);
    refillLivesBtn->Object().SetActive(true);
    UpdateLivesTexts();
}

void ChallengesScreen::UpdateLivesTexts() {
    const int lives = _challenges->ChallengeHealth();
    // A count above the maximum also reads as full, so no countdown is shown for it.
    const bool full = lives >= LivesService::kMaxLives;
    healthTimerText->SetText(full ? kLivesFullText : FormatLivesTimer(_livesService->HealthTimer()));
    healthCountText->SetText(FormatLives(lives));
}

// Without a life the attempt ends in the refill popup, and neither the scene nor the start event
// is touched. With one life left the level starts and the count drops to 0, so the next attempt
// brings up the popup.
void ChallengesScreen::TryStartLevel(const ChallengeData& challengeData, int index) {
    if (_challenges->ChallengeHealth() <= 0) return OfferRefill();
    if (!_run->InfiniteChallengeHealth) _livesService->HealthCount(-1);
    _gameManager->PrepareSceneForChallenge(challengeData, index);
    ReportChallengeStart(*_analytics, *_gameDataService, challengeData);
}

void ChallengesScreen::OnChallengesUIBtnClicked(bool normal) {
    normalChallengesObj->SetActive(normal);
    hardChallengesObj->SetActive(!normal);
    PaintTab(*normalBtnPanel, *normalBtnText, normal);
    PaintTab(*hardBtnPanel, *hardBtnText, !normal);
    normalChallengesTabOpened = normal;
    // Clearing a badge also marks unlocked challenges as notified, so a click on a tab without a
    // lit badge must not do it.
    if (Badge(normal).IsActiveSelf()) ClearBadge(normal);
}

// At most one badge stays lit, that of the latest unlock. If the player is already looking at the
// matching tab, the badge is cleared at once. Standard exceptions are logged and go no further, so
// a failing badge does not interrupt the caller.
void ChallengesScreen::NewChallengeUnlocked(bool normalChallengeUnlocked) {
    try {
        Badge(normalChallengeUnlocked).SetActive(true);
        Badge(!normalChallengeUnlocked).SetActive(false);
        if (IsVisible() && normalChallengeUnlocked == normalChallengesTabOpened) ClearBadge(normalChallengeUnlocked);
    } catch (const std::exception& exception) {
        Log::Warning("Error in NewChallengeUnlocked: {}", exception.what());
    }
}

void ChallengesScreen::ClearBadge(bool normal) {
    Badge(normal).SetActive(false);
    // This call takes no difficulty: clearing either tab's badge has the same effect on the
    // service.
    _challenges->SetAllUnlockedToNotified();
}

SceneObject& ChallengesScreen::Badge(bool normal) const {
    return normal ? *normalChallengesNotificationIcon : *hardChallengesNotificationIcon;
}

// Gems are paid here for Gems and GemsAndSkin. For Skin the panel decides: it pays through
// GemReward only if no skin is left. Dropping the test on the last line would therefore pay gems
// on top of a skin, or pay them twice when the panel falls back.
void ChallengesScreen::ChapterReward(bool isHard) {
    const int gems = _rewardService->GetChapterGemReward(isHard);
    const auto prize = static_cast<EChapterPrize>(Random::Game().Range(0, kPrizeKinds));
    chapterReward->SetRewardParameters(gems, prize);
    Audio::Play("daily_chest");
    if (prize != EChapterPrize::Skin) GemReward(gems);
}

// The screen's single payout step for gems, used by its own draw and by the panel's fallback. Call
// it once per prize.
void ChallengesScreen::GemReward(int reward) {
    flyingsGems->Show(*lightsTr, gemsRect, true, reward);
}

bool ChallengesScreen::IsNormalChallengeCompleted(int challengeId) const {
    return IsCompleted(normalChallenges, challengeId);
}

bool ChallengesScreen::IsHardChallengeCompleted(int challengeId) const {
    return IsCompleted(hardChallenges, challengeId);
}

// Looks at the normal list only and gives false while that list is empty, as it is before the
// first enable.
bool ChallengesScreen::CheckIsChallengeUnlockedAgain() const {
    return std::ranges::any_of(normalChallenges, [this](const Ref<Challenge>& challenge) {
        return challenge->IsUnlocked() && !_challenges->IsChallengePlayed(challenge->Id());
    });
}

// Gives the position assigned by AddChallenge, not the id: the seventh hard challenge added yields
// 7 whatever its id is.
int ChallengesScreen::HardChallengeNumber(int challengeId) const {
    const Challenge* challenge = FindById(hardChallenges, challengeId);
    return challenge ? challenge->Number() : 0;
}

}  // namespace game
