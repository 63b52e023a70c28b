#include "game/ui/hud/double_jump_tutorial.h"

#include "engine/animation/tweens.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/game_manager.h"
#include "game/play/world/world_control.h"

namespace game {

static const Registered<DoubleJumpTutorial> registered;

void DoubleJumpTutorial::Describe(Fields<DoubleJumpTutorial>& fields) {
    fields.Add("rectTransform", &DoubleJumpTutorial::rectTransform)
        .Add("dimMaskObj", &DoubleJumpTutorial::dimMaskObj)
        .Add("handObj", &DoubleJumpTutorial::handObj)
        .Add("handRect", &DoubleJumpTutorial::handRect);
}

void DoubleJumpTutorial::Construct(GameManager& gameManager) {
    _gameManager = gameManager;
}

void DoubleJumpTutorial::OnCreate() {
    TweenScale(this, handRect, 1.1f, 0.75f).LoopForever(ELoop::Yoyo);
}

void DoubleJumpTutorial::ToggleTutorial(bool show) {
    if (show)
        PlaceOverBottle();
    else
        WorldControl::Instance->ResumeChairs();
    if (dimMaskObj) dimMaskObj->SetActive(show);
    if (handObj) handObj->SetActive(show);
}

void DoubleJumpTutorial::PlaceOverBottle() {
    const Vec2 pixel(Camera::Main()->WorldToScreenPoint(BottleControl::Instance->Position()));
    const Vec2 point = pixel / _gameManager->MainCanvas()->ScaleFactor();
    rectTransform->SetLocalPosition({point, rectTransform->LocalPosition().z});
}

}  // namespace game
