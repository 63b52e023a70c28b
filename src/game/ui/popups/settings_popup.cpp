/*
 * Shows the stored settings and writes changes back as soon as they are made. OnCreate wires the
 * controls once, and Show refreshes the switches and the visibility of the optional buttons each
 * time from the settings, the consent manager and the sign-in state. A switch reports through
 * OnChanged to the lambda made in Bind, which stores and saves. The remaining buttons hand over to
 * UIManager or to the achievements service.
 */
#include "consent/user_consent_manager.h"
#include "engine/scene/registry.h"
#include "game/data/i_achievement_progress_service.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_settings_service.h"
#include "game/data/i_platform_services.h"
#include "game/progression/achievements/achievements_service.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/popups/dismissible_popup.h"
#include "game/ui/popups/platform_buttons.h"
#include "game/ui/popups/setting_switch.h"

namespace game {

// Sound and vibration, the game services, the rating and the player's privacy choices.
class SettingsPopup : public DismissiblePopup {
public:
    static void Describe(Fields<SettingsPopup>& fields);
    void Construct(IGameDataService& gameData, IPlatformAuthService& auth, AchievementsService& achievements,
                   consent::UserConsentManager& consent);

    void Show() override;

private:
    void OnCreate() override;
    void Bind(SettingSwitch& control, void (IGameSettingsService::*store)(bool));
    void CheckWhenEnable();
    // Gone for good only after a five-star rating; a lower one leaves the button in place, so the
    // player can rate again.
    void CheckRateUs() { rateButton->Object().SetActive(!Settings().Rated5Stars()); }
    void CMPButtonCheck() { cmpButton->Object().SetActive(_consent->NeedShowCmpButton()); }
    void CheckGameServicesAuthenticated();
    void OnBtnRateClick();
    void OnBtnAchievementsClick() { _achievementsService->ShowAhievements(); }
    // The back key must not close the settings under the form or the policy.
    void OnBtnCMPClick() { UIManager::ShowCmpFromSettingsWithAndroidBackBlocked(); }
    void OnBtnPolicyClick() { UIManager::ShowGdprInGameUIWithAndroidBackBlocked(true); }
    // Goes through the game data service at each call, so Construct must have run before any use.
    IGameSettingsService& Settings() const { return _gameDataService->GameSettingsService(); }

    Ref<SettingSwitch> _soundSlider;
    Ref<SettingSwitch> _vibroSlider;
    Ref<Button> _closeButton;
    Ref<Button> _bigCloseButton;
    Ref<Button> policyButton;
    Ref<Button> cmpButton;
    Ref<Button> rateButton;
    Ref<Button> _achievementsButton;
    Ref<PlatformSyncButton> _syncButton;

    // Borrowed from the caller of Construct; the popup never frees them.
    IGameDataService* _gameDataService = nullptr;
    IPlatformAuthService* _auth = nullptr;
    AchievementsService* _achievementsService = nullptr;
    consent::UserConsentManager* _consent = nullptr;
};

static const Registered<SettingsPopup> registered;

void SettingsPopup::Describe(Fields<SettingsPopup>& fields) {
    // DismissiblePopup has no fields, so the list continues from BasePopup.
    fields.Base<BasePopup>()
        .Add("_soundSlider", &SettingsPopup::_soundSlider)
        .Add("_vibroSlider", &SettingsPopup::_vibroSlider)
        .Add("_closeButton", &SettingsPopup::_closeButton)
        .Add("_bigCloseButton", &SettingsPopup::_bigCloseButton)
        .Add("policyButton", &SettingsPopup::policyButton)
        .Add("cmpButton", &SettingsPopup::cmpButton)
        .Add("rateButton", &SettingsPopup::rateButton)
        .Add("_achievementsButton", &SettingsPopup::_achievementsButton)
        .Add("_syncButton", &SettingsPopup::_syncButton);
}

void SettingsPopup::Construct(IGameDataService& gameData, IPlatformAuthService& auth, AchievementsService& achievements,
                              consent::UserConsentManager& consent) {
    _gameDataService = &gameData;
    _auth = &auth;
    _achievementsService = &achievements;
    _consent = &consent;
}

void SettingsPopup::OnCreate() {
    BasePopup::OnCreate();
    // Done once per popup: subscribing in Show instead would add a handler at every opening and
    // save several times per change.
    Bind(*_soundSlider, &IGameSettingsService::SetSoundIsOn);
    Bind(*_vibroSlider, &IGameSettingsService::SetVibroIsOn);
    _closeButton->OnClick.Subscribe(this, &BasePopup::Hide);
    _bigCloseButton->OnClick.Subscribe(this, &BasePopup::Hide);
    rateButton->OnClick.Subscribe(this, &SettingsPopup::OnBtnRateClick);
    _achievementsButton->OnClick.Subscribe(this, &SettingsPopup::OnBtnAchievementsClick);
    cmpButton->OnClick.Subscribe(this, &SettingsPopup::OnBtnCMPClick);
    policyButton->OnClick.Subscribe(this, &SettingsPopup::OnBtnPolicyClick);
}

// The setter comes as a pointer to member, so one lambda body serves both switches. Turning the
// sound off, for instance, runs SetSoundIsOn(false) and then SaveProgress. The pointer is captured
// by value, as the parameter is gone by the time the event fires.
void SettingsPopup::Bind(SettingSwitch& control, void (IGameSettingsService::*store)(bool)) {
    control.OnChanged.Subscribe(this, [this, store](bool on) {
        (Settings().*store)(on);
        // Saved at once, so the change does not depend on how the popup is closed.
        Settings().SaveProgress();
    });
}

void SettingsPopup::Show() {
    BasePopup::Show();
    // SetOn raises no event, so showing the stored values does not store and save them again.
    _soundSlider->SetOn(Settings().SoundIsOn());
    _vibroSlider->SetOn(Settings().VibroIsOn());
    CheckWhenEnable();
}

// Repeated at each Show, since a rating, a consent choice or a sign-in may have changed since the
// last opening.
void SettingsPopup::CheckWhenEnable() {
    CheckRateUs();
    CMPButtonCheck();
    CheckGameServicesAuthenticated();
}

void SettingsPopup::CheckGameServicesAuthenticated() {
    const bool isSignedIn = _auth->IsAuthenticated();
    // Visibility and usability are decided apart: a value of 1 hides the button and 2 shows it,
    // but it can be pressed only while signed in.
    _achievementsButton->Object().SetActive(_gameDataService->AchievementService().FirstAchievementLogin() > 1);
    _achievementsButton->SetInteractable(isSignedIn);
    // Hidden when signed out, where PlatformSyncButton would ignore the press anyway.
    _syncButton->Object().SetActive(isSignedIn);
}

void SettingsPopup::OnBtnRateClick() {
    // The settings may still be open when the rating ends, so the callback checks the button again
    // without waiting for the next Show. WhileAlive ties it to this popup, whose pointer the
    // lambda holds.
    UIManager::Instance->ShowRateUs(WhileAlive([this] { CheckRateUs(); }));
}

}  // namespace game
