/*
 * Keeps one button in step with two separate conditions. A routine that wakes each second, and the
 * ads controller's load event, refresh how the button looks and whether it can be tapped; the game
 * mode and the number of lives decide whether it is there at all. A tap leads through a rewarded
 * ad to a life added in the run context.
 */
#include "game/ui/menu/endless_ui.h"

#include "engine/animation/tweens.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/play/flow/run_context.h"
#include "game/ui/framework/rewarded_ads.h"
#include "game/ui/overlays/overlay_service.h"

namespace game {

static const Registered<EndlessUI> registered;

void EndlessUI::Describe(Fields<EndlessUI>& fields) {
    fields.Add("extraLifeButton", &EndlessUI::extraLifeButton)
        .Add("extraLifeButtonActiveColor", &EndlessUI::extraLifeButtonActiveColor)
        .Add("extraLifeButtonPassiveColor", &EndlessUI::extraLifeButtonPassiveColor)
        .Add("extraLifeButtonTextActiveColor", &EndlessUI::extraLifeButtonTextActiveColor)
        .Add("extraLifeButtonTextPassiveColor", &EndlessUI::extraLifeButtonTextPassiveColor)
        .Add("overrideInactiveSprite", &EndlessUI::overrideInactiveSprite)
        .Add("buttonIcon", &EndlessUI::buttonIcon)
        .Add("buttonText", &EndlessUI::buttonText);
}

void EndlessUI::Construct(ITransientMessageService& messages, RunContext& run) {
    _messageService = &messages;
    _run = &run;
}

void EndlessUI::OnEnable() {
    extraLifeButton->OnClick.Subscribe(this, &EndlessUI::OnClickExtraLife);
    _run->GameModeChanged.Subscribe(this, &EndlessUI::UpdateExtraLifeButtonVisibility);
    // Without a controller at this point, the routine below still notices a loaded ad within about
    // a second.
    if (IAdsController::Instance)
        IAdsController::Instance->OnRewardedLoaded.Subscribe(this, &EndlessUI::UpdateExtraLifeButtonActive);
    UpdateExtraLifeButtonVisibility();
    _routine = Start(CheckRewardedLoaded());
}

void EndlessUI::OnDisable() {
    if (extraLifeButton) extraLifeButton->OnClick.Unsubscribe(this);
    _run->GameModeChanged.Unsubscribe(this);
    if (IAdsController::Instance) IAdsController::Instance->OnRewardedLoaded.Unsubscribe(this);
    _routine.Stop();
    // A kill can leave the button at a scale between 1 and 1.1; the next SetPulsing call puts it
    // back to 1.
    _tween.Kill();
}

Task EndlessUI::CheckRewardedLoaded() {
    for (;;) {
        UpdateExtraLifeButtonActive();
        co_await Seconds(1);
    }
}

void EndlessUI::UpdateExtraLifeButtonActive() {
    const bool ready = IsRewardedLoaded();
    extraLifeButton->SetInteractable(ready);
    Image& face = *extraLifeButton->TargetGraphic();
    face.SetColor(ready ? extraLifeButtonActiveColor : extraLifeButtonPassiveColor);
    face.SetOverrideSprite(ready ? Sprite() : overrideInactiveSprite);
    const Color ink = ready ? extraLifeButtonTextActiveColor : extraLifeButtonTextPassiveColor;
    buttonIcon->SetColor(ink);
    buttonText->SetColor(ink);
    SetPulsing(ready);
}

void EndlessUI::SetPulsing(bool isPulsing) {
    // The routine calls this each second, and a restart each time would jerk the button back to
    // scale 1.
    if (isPulsing && _tween.IsActive()) return;
    _tween.Kill();
    SceneObject& button = extraLifeButton->Object();
    button.SetLocalScale(Vec3(1));
    if (isPulsing) _tween = TweenScale(this, button, 1.1f, 0.5f).SetEase(Ease::InOutSine).LoopForever(ELoop::Yoyo);
}

void EndlessUI::UpdateExtraLifeButtonVisibility() {
    // At kMaxEndlessLives the button goes, also right after the life that reached it.
    const bool hasRoom = _run->EndlessLives() < RunContext::kMaxEndlessLives;
    extraLifeButton->Object().SetActive(hasRoom && _run->IsMode(GameMode::Endless));
}

void EndlessUI::OnClickExtraLife() {
    // The button's look can be up to a second old, so readiness is checked again at the tap.
    if (!IsRewardedLoaded()) {
        UpdateExtraLifeButtonActive();
        _messageService->Show("No ads available. Please try later");
        return;
    }
    // Keeps a second tap out until the next refresh sets the state again.
    extraLifeButton->SetInteractable(false);
    const auto grantLife = [this] {
        _run->AddEndlessLives(1);
        UpdateExtraLifeButtonVisibility();
    };
    ShowRewarded(WhileAlive(grantLife), "endless_extra_life", "endless_extra_life");
}

}  // namespace game
