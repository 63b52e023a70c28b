#include "game/ui/overlays/message_overlay.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"

namespace game {

static const Registered<MessageOverlay> registered;

void MessageOverlay::Describe(Fields<MessageOverlay>& fields) {
    fields.Base<BaseOverlay>()
        .Add("root", &MessageOverlay::root)
        .Add("canvasGroup", &MessageOverlay::canvasGroup)
        .Add("startPos", &MessageOverlay::startPos)
        .Add("displayDuration", &MessageOverlay::displayDuration)
        .Add("fadeDuration", &MessageOverlay::fadeDuration)
        .Add("text", &MessageOverlay::text)
        .Add("dismissButton", &MessageOverlay::dismissButton);
}

void MessageOverlay::OnCreate() {
    dismissButton->OnClick.Subscribe(this, &MessageOverlay::Hide);
}

void MessageOverlay::Show() {
    BaseOverlay::Show();
    SetPresent(true);
    root->SetAnchoredPosition(startPos);
    const float fade = std::min(fadeDuration, displayDuration / 2);
    _sequence = Sequence(this)
                    .UseRealTime()
                    .Append(TweenAlpha(this, canvasGroup, 1, fade))
                    .Join(TweenAnchoredPosition(this, root, Vec2(0), fade))
                    .AppendInterval(displayDuration - 2 * fade)
                    .Append(TweenAlpha(this, canvasGroup, 0, fade))
                    .OnComplete([this] { Hide(); });
}

void MessageOverlay::Hide() {
    SetPresent(false);
    BaseOverlay::Hide();
}

void MessageOverlay::SetPresent(bool present) {
    _sequence.Kill();
    canvasGroup->SetAlpha(0);
    canvasGroup->SetInteractable(present);
    canvasGroup->SetBlocksRaycasts(present);
    dismissButton->Object().SetActive(present);
    root->Object().SetActive(present);
}

void MessageOverlay::SetMessage(std::string message) {
    text->SetText(std::move(message));
}

std::string MessageOverlay::CurrentMessage() const {
    return text ? text->GetText() : "";
}

}  // namespace game
