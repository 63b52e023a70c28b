/*
 * Runs the hints of the first tower-jump level. The side hints go through ShowSide and the star
 * hint straight to FadeObject, which clears whatever hint is up and moves the spotlight to a new
 * target. From then on PlaceSpotlight follows that target after each frame until DisableTutorial
 * drops it. Two flags tell the rest of the game which side is being taught, and they change
 * together with the views.
 */
#include "game/ui/modes/tower_jump_tutorial.h"

#include "engine/animation/tweens.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_modes_service.h"
#include "game/data/i_tower_jump_mode.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/run_context.h"

namespace game {

static const Registered<TowerJumpTutorial> registered;

void TowerJumpTutorial::Describe(Fields<TowerJumpTutorial>& fields) {
    using Tutorial = TowerJumpTutorial;
    fields.Add("rectTransform", &Tutorial::rectTransform)
        .Add("handRect", &Tutorial::handRect)
        .Add("tutorialObjRect", &Tutorial::tutorialObjRect)
        .Add("leftSideHandTr", &Tutorial::leftSideHandTr)
        .Add("rightSideHandTr", &Tutorial::rightSideHandTr)
        .Add("dimMaskObj", &Tutorial::dimMaskObj)
        .Add("handObj", &Tutorial::handObj)
        .Add("leftSideGreen", &Tutorial::leftSideGreen)
        .Add("rightSideGreen", &Tutorial::rightSideGreen)
        .Add("tapToContinue", &Tutorial::tapToContinue)
        .Add("tapToContinueButton", &Tutorial::tapToContinueButton)
        .Add("tutorialText", &Tutorial::tutorialText);
}

// Must run before OnCreate, which subscribes through _run.
void TowerJumpTutorial::Construct(IGameDataService& gameData, RunContext& run) {
    _gameDataService = &gameData;
    _run = &run;
}

void TowerJumpTutorial::OnCreate() {
    Instance = this;
    tapToContinueButton->OnClick.Subscribe(this, &TowerJumpTutorial::DisableTutorial);
    _run->UpdateBestResults.Subscribe(this, &TowerJumpTutorial::DisableTutorial);  // no hint outlasts its level
    // The hand shrinks to 0.8 of its size and back, 0.75 seconds each way, whether it is on show
    // or not.
    TweenScale(this, handRect, 0.8f, 0.75f).LoopForever(ELoop::Yoyo);
}

void TowerJumpTutorial::ShowLeftTutorial() {
    ShowSide(*leftSideHandTr, *leftSideGreen, "TAP ON THE LEFT SIDE TO JUMP LEFT");
    // Set after ShowSide, because that call ends in DisableTutorial, which clears both flags.
    leftTutorialEnabled = true;
    _gameDataService->GameModesService().SetModePlayed(GameMode::TowerJump);
}

void TowerJumpTutorial::ShowRightTutorial() {
    ShowSide(*rightSideHandTr, *rightSideGreen, "TAP ON THE RIGHT SIDE TO JUMP RIGHT");
    rightTutorialEnabled = true;
}

// Shares the right side's hand, highlight and flag, so IsRightTutorialEnabled cannot tell this
// hint from the plain right one.
void TowerJumpTutorial::ShowOffScreenTutorial() {
    ShowSide(*rightSideHandTr, *rightSideGreen, "JUMP OFF-SCREEN TO GET THE OPPOSITE SIDE");
    rightTutorialEnabled = true;
}

void TowerJumpTutorial::ShowCoinTutorial(Ref<SceneObject> coinTransform) {
    // No hand and no side flag here. The button object has to come on after this call, which turns
    // it off along with the rest of the previous hint.
    FadeObject(coinTransform, "COLLECT AT LEAST 1 STAR TO UNLOCK NEXT LEVEL");
    tapToContinue->SetActive(true);
    _gameDataService->TowerJumpMode().SetTowerJumpTutorialPassed(true);
}

// Can be called with no hint on show. It serves the continue button, the best-results event and
// the start of each new hint.
void TowerJumpTutorial::DisableTutorial() {
    for (const auto& view : {dimMaskObj, handObj, leftSideGreen, rightSideGreen, tapToContinue}) view->SetActive(false);
    tutorialText->Object().SetActive(false);
    _spotlit = nullptr;
    leftTutorialEnabled = false;
    rightTutorialEnabled = false;
}

void TowerJumpTutorial::ShowSide(const SceneObject& handPlace, SceneObject& highlight, std::string text) {
    // The spotlight falls on the bottle, while the hand goes to the side that is to be tapped.
    FadeObject(BottleControl::Instance->Object(), std::move(text));
    tutorialObjRect->SetPosition(handPlace.Position());
    handObj->SetActive(true);
    highlight.SetActive(true);
}

// It takes the place of the hint on show: with both sides taught at once, no tap would be accepted.
void TowerJumpTutorial::FadeObject(Ref<SceneObject> target, std::string text) {
    DisableTutorial();
    _spotlit = target;
    // Placed before the mask comes on, so that it does not appear for a frame at the former
    // target.
    PlaceSpotlight();
    dimMaskObj->SetActive(true);
    tutorialText->SetText(std::move(text));
    tutorialText->Object().SetActive(true);
}

void TowerJumpTutorial::PlaceSpotlight() {
    if (!_spotlit) return;
    const Vec2 screenPoint(Camera::Main()->WorldToScreenPoint(_spotlit->Position()));
    // Screen pixels become canvas units: at a scale factor of 2, pixel (540, 960) gives (270,
    // 480).
    rectTransform->SetAnchoredPosition(screenPoint / Canvas::RootOf(Object())->ScaleFactor());
}

}  // namespace game
