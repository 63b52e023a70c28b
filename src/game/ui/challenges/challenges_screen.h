/*
 * Declares the tabbed challenge screen, which is also the hub that chapters, challenges and the
 * prize panel call back into. Widget references are bound by name through Describe, and services
 * arrive through Construct. The private methods answer scene callbacks, service events and clicks,
 * and they work on the lists that loading fills. The lookups by id search those same lists, so
 * they find nothing until the screen has been enabled once.
 */
#pragma once

#include <vector>

#include "game/data/challenge_data.h"
#include "game/ui/framework/tabbed_screen.h"

namespace engine {
class RectTransform;
}

namespace platform {
class IAnalyticsSdk;
}

namespace game {

class Challenge;
class ChallengeChapter;
class ChapterReward;
class DailyWeeklyRewardVFX;
class GameManager;
class IChallengeService;
class IGameDataService;
class IRewardService;
class IStaticDataService;
class LivesService;
class RunContext;

// The normal and the hard challenges, chapter by chapter, under the lives that starting one costs.
class ChallengesScreen : public TabbedScreen {
public:
    static void Describe(Fields<ChallengesScreen>& fields);
    void Construct(GameManager& gameManager, RunContext& run, IRewardService& rewards, IGameDataService& gameData,
                   IStaticDataService& staticData, LivesService& lives, platform::IAnalyticsSdk& analytics);

    void Show() override;

    // For the chapters and their items.
    void AddChallenge(Challenge& challenge, bool hard);
    // The index is handed on unchanged to the game manager; it plays no part in the check or the
    // cost of a life.
    void TryStartLevel(const ChallengeData& challengeData, int index);
    void NewChallengeUnlocked(bool normalChallengeUnlocked);
    // True means hard here, while in NewChallengeUnlocked, ClearBadge and Badge true means normal.
    // Mind the switch when passing a flag between them.
    void ChapterReward(bool isHard);
    void GemReward(int reward);  // credits them too

    bool IsNormalChallengeCompleted(int challengeId) const;
    bool IsHardChallengeCompleted(int challengeId) const;
    bool CheckIsChallengeUnlockedAgain() const;      // an unlocked normal challenge has not been played
    int HardChallengeNumber(int challengeId) const;  // 0 when the hard list lacks it

private:
    void OnAwake() override;
    void OnEnable() override;
    void OnFrame() override;

    void LoadChallenges();
    void LoadList(const ChallengesDataList& list, SceneObject& parent, RectTransform& content, SceneObject& comingSoon,
                  Text& comingSoonText);
    void UpdateChallengeResults();
    void UpdateIsUnlocked();
    void CheckIsUnlocked();
    void RefreshButtons();
    void UpdateInteractForButtons(int lives);
    void ShowLivesPanel();
    void UpdateLivesTexts();
    void OnChallengesUIBtnClicked(bool normal);
    void ClearBadge(bool normal);
    SceneObject& Badge(bool normal) const;

    // The game:: prefix is needed because the method ChapterReward hides the class of the same
    // name inside this class.
    Ref<game::ChapterReward> chapterReward;
    Ref<DailyWeeklyRewardVFX> flyingsGems;
    Ref<SceneObject> gemsRect;
    // Turned on every visible frame, and also handed to flyingsGems when gems are paid out.
    Ref<SceneObject> lightsTr;

    // Instantiated once per chapter, for both the normal and the hard list.
    Template chapterTemplate;
    Ref<SceneObject> normalChallengesTr;
    Ref<SceneObject> hardChallengesTr;
    // This rectangle and its hard counterpart get their height from LoadList, so a height set in
    // the scene is overwritten.
    Ref<RectTransform> normalScrollViewRect;
    Ref<RectTransform> hardScrollViewRect;
    Ref<SceneObject> chapterNormalComingSoonTr;
    Ref<SceneObject> chapterHardComingSoonTr;
    Ref<Text> chapterNormalComingSoonText;
    Ref<Text> chapterHardComingSoonText;

    Ref<Button> normalChallengesBtn;
    Ref<Button> hardChallengesBtn;
    Ref<SceneObject> normalChallengesObj;
    Ref<SceneObject> hardChallengesObj;
    Ref<Image> normalBtnPanel;
    Ref<Image> hardBtnPanel;
    Ref<Text> normalBtnText;
    Ref<Text> hardBtnText;
    Ref<SceneObject> normalChallengesNotificationIcon;
    Ref<SceneObject> hardChallengesNotificationIcon;

    Ref<SceneObject> healthRect;
    Ref<Text> healthTimerText;
    Ref<Text> healthCountText;
    Ref<Button> refillLivesBtn;

    Ref<GameManager> _gameManager;
    // These service pointers are not owned. They are null until Construct has run, and the methods
    // use them without a check.
    RunContext* _run = nullptr;
    IRewardService* _rewardService = nullptr;
    IGameDataService* _gameDataService = nullptr;
    IChallengeService* _challenges = nullptr;
    IStaticDataService* _staticDataService = nullptr;
    LivesService* _livesService = nullptr;
    platform::IAnalyticsSdk* _analytics = nullptr;

    std::vector<Ref<ChallengeChapter>> challengeChapters;  // the normal ones first
    // Append only: a challenge's number is its place here plus one and is assigned once, so
    // reordering or removing entries would leave wrong numbers behind. The same holds for the hard
    // list.
    std::vector<Ref<Challenge>> normalChallenges;
    std::vector<Ref<Challenge>> hardChallenges;
    // Set by the tab click handler, and read to decide whether a new unlock is already in view.
    bool normalChallengesTabOpened = true;
    bool challengesLoaded = false;
    float timer = 0;  // seconds since the buttons were refreshed
};

}  // namespace game
