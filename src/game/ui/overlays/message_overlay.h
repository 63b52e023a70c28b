#pragma once

#include "engine/animation/tween.h"
#include "game/ui/overlays/base_overlay.h"

namespace engine {
class Button;
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace engine

namespace game {

// A toast that slides in and fades away, on real time. A new message replaces the one on show. A window that stands
// above the overlays, such as the terms at a first start, holds it back while it covers the toast's place, and the
// toast then starts again from the beginning: its time would otherwise run out unseen.
class MessageOverlay : public BaseOverlay {
public:
    static void Describe(Fields<MessageOverlay>& fields);

    void Show() override;
    void Hide() override;
    void SetMessage(std::string message);
    std::string CurrentMessage() const;

private:
    void OnCreate() override;
    void SetPresent(bool present);
    void Play();
    Task HoldWhileCovered();
    bool IsCovered() const;

    Ref<RectTransform> root;
    Ref<CanvasGroup> canvasGroup;
    Vec2 startPos{0, 1000};
    float displayDuration = 2;  // seconds, with both fades
    float fadeDuration = 0.2f;  // seconds
    Ref<Text> text;
    Ref<Button> dismissButton;

    Tween _sequence;
    Routine _waiting;
};

}  // namespace game
