#include "game/ui/hud/double_jump_tutorial.h"

#include <algorithm>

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
        .Add("handRect", &DoubleJumpTutorial::handRect)
        .Add("hintText", &DoubleJumpTutorial::hintText);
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
    KeepHintOnScreen(point);
}

// The line is read first above the bottle. A bottle frozen high up, after a jump taken late or a double jump, would
// push it under the counters at the top of the screen or off it: then it goes below the hand. It keeps off the sides.
void DoubleJumpTutorial::KeepHintOnScreen(Vec2 bottle) {
    static constexpr float kCountersBand = 300;  // the top of the screen that the run's counters hold
    static constexpr float kBelowHand = 430;     // from the bottle down to the middle of the line, past the hand
    if (!hintText) return;
    if (!_hintAbove) _hintAbove = hintText->AnchoredPosition();
    const Vec2 screen = Canvas::RootOf(Object())->Transform().Size();
    const Vec2 half = hintText->Size() / 2.0f;
    Vec2 middle = bottle + *_hintAbove;
    if (middle.y + half.y > screen.y - kCountersBand) middle.y = bottle.y - kBelowHand;
    middle.x = std::clamp(middle.x, half.x, std::max(half.x, screen.x - half.x));
    hintText->SetAnchoredPosition(middle - bottle);
}

}  // namespace game
