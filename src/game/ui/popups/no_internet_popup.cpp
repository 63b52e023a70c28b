#include "engine/scene/registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_tweens.h"
#include "game/ui/framework/base_popup.h"

namespace game {

// A notice that slides in, stays for a moment and fades out.
class NoInternetPopup : public BasePopup {
public:
    static void Describe(Fields<NoInternetPopup>& fields);

    void Show() override;
    void Hide() override;

    // A declined press would be lost, so the notice is not asked at all: the key goes to what lies under it.
    bool IsAndroidBackHandlerActive() const override { return false; }
    bool HandleAndroidBack() override { return false; }

private:
    Ref<RectTransform> root;
    Ref<CanvasGroup> canvasGroup;
    Vec2 startPos{0};
    Tween seq;
};

static const Registered<NoInternetPopup> registered;

void NoInternetPopup::Describe(Fields<NoInternetPopup>& fields) {
    fields.Base<BasePopup>()
        .Add("root", &NoInternetPopup::root)
        .Add("canvasGroup", &NoInternetPopup::canvasGroup)
        .Add("startPos", &NoInternetPopup::startPos);
}

void NoInternetPopup::Show() {
    constexpr float kStepSeconds = 1;
    BasePopup::Show();
    seq.Kill();
    canvasGroup->SetAlpha(0);
    root->SetAnchoredPosition(startPos);
    seq = Sequence(this)
              .Append(TweenAlpha(this, canvasGroup, 1, kStepSeconds))
              .Join(TweenAnchoredPosition(this, root, EAxis::Y, 0, kStepSeconds))
              .AppendInterval(kStepSeconds)
              .Append(TweenAlpha(this, canvasGroup, 0, kStepSeconds))
              .OnComplete([this] { Hide(); });
}

void NoInternetPopup::Hide() {
    seq.Kill();
    BasePopup::Hide();
}

}  // namespace game
