/*
 * Plays a toast as one tween sequence beside a routine that watches for windows in front of it.
 * Show resets the panel, starts the sequence and then the watch. While the toast is covered the
 * sequence stands paused, and once uncovered it plays anew. The end of the sequence and the
 * dismiss button both lead to Hide, which stops the two.
 */
#include "game/ui/overlays/message_overlay.h"

#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect_transform.h"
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
    Play();
    // Comes after SetPresent, which stops any watch that is running.
    _waiting = StartWhileActive(HoldWhileCovered());
}

void MessageOverlay::Play() {
    _sequence.Kill();
    // A killed sequence leaves the panel wherever it stood, so both start values are set again.
    canvasGroup->SetAlpha(0);
    root->SetAnchoredPosition(startPos);
    // Keeps the pause between the fades from going negative. With 2 and 0.2 seconds the toast
    // holds for 1.6; with a duration of 0.3 each fade takes 0.15 and the hold is 0.
    const float fade = std::min(fadeDuration, displayDuration / 2);
    _sequence = Sequence(this)
                    .UseRealTime()
                    .Append(TweenAlpha(this, canvasGroup, 1, fade))
                    .Join(TweenAnchoredPosition(this, root, Vec2(0), fade))
                    .AppendInterval(displayDuration - 2 * fade)
                    .Append(TweenAlpha(this, canvasGroup, 0, fade))
                    .OnComplete([this] { Hide(); });
}

Task MessageOverlay::HoldWhileCovered() {
    for (;;) {
        co_await NextFrame();
        if (!IsCovered()) continue;
        // Also keeps the sequence from completing, and so hiding the toast, while nobody can see
        // it.
        _sequence.Pause();
        while (IsCovered()) co_await NextFrame();
        Play();
    }
}

// Judged where the panel comes to rest, by what a tap there would reach: the game's own screens all stand below.
bool MessageOverlay::IsCovered() const {
    const Canvas& canvas = *Canvas::RootOf(Object());
    const Rect screen = RectTransform::Of(canvas.Object()).ScreenRect();
    const Anchors anchors = root->GetAnchors();
    // The slide ends at anchored position zero, taken here as the middle of the anchors. Anchors
    // from (0.5, 0.8) to (0.5, 1) on a 1000 by 2000 screen give (500, 1800).
    const Vec2 rest = screen.min + (anchors.min + anchors.max) * 0.5f * screen.Size();
    const std::vector<Ref<SceneObject>> hits = RaycastUi(rest);
    if (hits.empty()) return false;
    const Canvas* front = Canvas::RootOf(*hits.front());
    // Strictly greater, so a hit on the toast itself, which has the same camera, does not count as
    // cover.
    return front && front->RenderCamera().Depth() > canvas.RenderCamera().Depth();
}

void MessageOverlay::Hide() {
    SetPresent(false);
    BaseOverlay::Hide();
}

void MessageOverlay::SetPresent(bool present) {
    _waiting.Stop();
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
