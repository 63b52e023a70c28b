/*
 * Declares the popup that holds the run at a milestone. Construct has to come before Show, which
 * reads the gem count and pauses through the services, and Configure follows Show to fill in what
 * this milestone paid.
 */
#pragma once

#include "game/play/milestones/milestone_reward.h"
#include "game/ui/framework/base_popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class IEndlessMilestoneInterstitialPolicy;
class IGameDataService;
class IPauseService;
struct EndlessMilestoneInterstitialDecision;

// Pauses the endless run on a milestone, to show what it has paid.
class EndlessMilestonePopup : public BasePopup {
public:
    static void Describe(Fields<EndlessMilestonePopup>& fields);
    void Construct(IGameDataService& gameData, IPauseService& pause, IEndlessMilestoneInterstitialPolicy& policy);

    void Show() override;
    // Sets the texts and picks the panel for the reward's type; it neither shows the popup nor
    // pauses.
    void Configure(float milestoneDistance, MilestoneReward reward);
    bool HandleAndroidBack() override;

    static void LogInterstitialDecision(const EndlessMilestoneInterstitialDecision& decision);

private:
    void OnCreate() override;
    void OnContinueBtnClicked();
    void CompleteContinueFlow();
    Task HideInSeconds(float seconds);

    Ref<Text> _traveledDistanceText;
    Ref<Button> _continueBtn;
    Ref<Text> _diamondsValueText;
    Ref<SceneObject> _diamondsBonusPanel;
    Ref<Text> _diamondsBonusText;
    Ref<SceneObject> _livesBonusPanel;
    Ref<Text> _livesBonusText;

    // Borrowed, not owned: Construct stores the addresses, so the services must outlive the popup.
    IGameDataService* _gameDataService = nullptr;
    IPauseService* _pauseService = nullptr;
    IEndlessMilestoneInterstitialPolicy* _interstitialPolicy = nullptr;
};

}  // namespace game
