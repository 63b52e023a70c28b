#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace engine {
class Button;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

class IGameDataService;
class RunContext;

// The hints of the first tower-jump level: a spotlight, a text, and a hand over the half of the screen to tap.
// Whether the level has them is RunContext::TowerJumpTutorialEnabled.
class TowerJumpTutorial : public Component {
public:
    static inline Ref<TowerJumpTutorial> Instance;

    static void Describe(Fields<TowerJumpTutorial>& fields);
    void Construct(IGameDataService& gameData, RunContext& run);

    void ShowLeftTutorial();
    void ShowRightTutorial();
    void ShowOffScreenTutorial();
    // The last one: the tutorial counts as passed.
    void ShowCoinTutorial(Ref<SceneObject> coinTransform);
    void DisableTutorial();

    bool IsLeftTutorialEnabled() const { return leftTutorialEnabled; }
    bool IsRightTutorialEnabled() const { return rightTutorialEnabled; }

private:
    void OnCreate() override;
    void OnAfterFrame() override { PlaceSpotlight(); }
    void ShowSide(const SceneObject& handPlace, SceneObject& highlight, std::string text);
    void FadeObject(Ref<SceneObject> target, std::string text);
    void PlaceSpotlight();

    Ref<RectTransform> rectTransform;  // the spotlight, tied to the bottom left corner
    Ref<SceneObject> handRect;
    Ref<SceneObject> tutorialObjRect;
    Ref<SceneObject> leftSideHandTr;
    Ref<SceneObject> rightSideHandTr;
    Ref<SceneObject> dimMaskObj;
    Ref<SceneObject> handObj;
    Ref<SceneObject> leftSideGreen;
    Ref<SceneObject> rightSideGreen;
    Ref<SceneObject> tapToContinue;
    Ref<Button> tapToContinueButton;
    Ref<Text> tutorialText;

    IGameDataService* _gameDataService = nullptr;
    RunContext* _run = nullptr;
    Ref<SceneObject> _spotlit;  // followed, because the camera may still be moving
    bool leftTutorialEnabled = false;
    bool rightTutorialEnabled = false;
};

}  // namespace game
