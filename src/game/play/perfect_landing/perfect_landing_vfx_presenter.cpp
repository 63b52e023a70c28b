/*
 * Turns tutorial words, reward amounts and streaks into instances of the configured templates.
 * Popups are handed to PerfectLandingPopupText, which removes them itself, while combo effects are
 * removed here by a timer.
 */
#include "game/play/perfect_landing/perfect_landing_vfx_presenter.h"

#include "game/play/perfect_landing/perfect_landing_popup_text.h"

namespace game {
namespace {

constexpr float kComboSeconds = 3;  // longer than any of its particles lives

}  // namespace

void PerfectLandingVfxPresenter::ShowTutorial(Vec3 position, const std::string& word) const {
    ShowPopup(_config.tutorialPopupTemplate, position, word, {});
}

void PerfectLandingVfxPresenter::ShowReward(Vec3 position, int amount) const {
    // An amount of 5 reads "+5". The reward shares the tutorial's rise duration and height through
    // ShowPopup.
    ShowPopup(_config.rewardPopupTemplate, position, fmt::format("+{0}", amount), _config.tutorialGemSprite);
}

void PerfectLandingVfxPresenter::ShowCombo(Vec3 position, int streak) {
    // A streak of 2 takes the first template and 3 or more the second; 0 and 1 return before
    // anything is created.
    const Template& combo = streak == 2 ? _config.combo2VfxTemplate : _config.combo3PlusVfxTemplate;
    if (streak < 2 || !combo) return;
    const Ref<SceneObject> effect = Instantiate(combo);
    effect->SetPosition(position);
    // The reference is captured by value because the local one is gone when the timer fires.
    After(kComboSeconds, [effect] { effect->Destroy(); });
}

void PerfectLandingVfxPresenter::ShowPopup(const Template& popup, Vec3 position, const std::string& text,
                                           const Sprite& icon) const {
    if (!popup) return;
    auto& shown = Instantiate<PerfectLandingPopupText>(popup);
    shown.Object().SetPosition(position);
    shown.Play(text, icon, _config.tutorialPopupRiseDuration, _config.tutorialPopupRiseHeight);
}

}  // namespace game
