/*
 * Collects a star rating, reports it and sends top ratings on to the store. Each star button sets
 * the count through SelectStars, which also decides whether the rate button works. The rate
 * button, the exit button and the back key all end in Finish, which reports and then hides. Show
 * and Hide also take the leaderboard away and bring it back, and tell the subscribers of
 * StateChanged.
 */
#include "game/ui/popups/rate_us_popup.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/data/i_ab_testing.h"
#include "game/data/i_game_data_service.h"
#include "game/data/i_game_settings_service.h"
#include "game/ui/leaderboard/leaderboard_ui.h"
#include "platform/analytics_sdk.h"
#include "platform/device.h"

namespace game {

static const Registered<RateUsStar, RateUsPopup> registered;

constexpr int kTopRating = 5;

void RateUsStar::Describe(Fields<RateUsStar>& fields) {
    fields.Add("starButton", &RateUsStar::starButton)
        .Add("image", &RateUsStar::image)
        .Add("starOff", &RateUsStar::starOff)
        .Add("starOn", &RateUsStar::starOn);
}

void RateUsStar::OnCreate() {
    // Remembers the image's own tint, because SelectStar paints it white and UnselectStar has to
    // put it back.
    defaultColor = image->GetColor();
}

Event<>& RateUsStar::OnClick() {
    return starButton->OnClick;
}

void RateUsStar::Show(const Sprite& sprite, Color color) {
    image->SetSprite(sprite);
    image->SetColor(color);
}

void RateUsPopup::Describe(Fields<RateUsPopup>& fields) {
    fields.Base<BasePopup>()
        .Add("starButtons", &RateUsPopup::starButtons)
        .Add("exitBtn", &RateUsPopup::exitBtn)
        .Add("rateButton", &RateUsPopup::rateButton)
        .Add("chooseStarsText", &RateUsPopup::chooseStarsText)
        .Add("url", &RateUsPopup::url);
}

void RateUsPopup::Construct(IGameDataService& gameData, platform::IDevice& device, platform::IAnalyticsSdk& analytics) {
    _gameDataService = &gameData;
    _device = &device;
    _analytics = &analytics;
}

void RateUsPopup::OnCreate() {
    BasePopup::OnCreate();
    rateButton->OnClick.Subscribe(this, &RateUsPopup::OnRateBtnClicked);
    exitBtn->OnClick.Subscribe(this, &RateUsPopup::OnExitBtnClicked);
    // The index is captured by value and counts from 0, so the third button selects 3 stars.
    for (int i = 0; i < std::ssize(starButtons); ++i)
        starButtons[i]->OnClick().Subscribe(this, [this, i] { SelectStars(i + 1); });
}

void RateUsPopup::Show() {
    BasePopup::Show();
    // Clears the choice left from the last time, which also disables the rate button until a star
    // is picked.
    SelectStars(0);
    if (LeaderboardUI::Instance && LeaderboardUI::Instance->IsActive()) {
        LeaderboardUI::Instance->Hide();
        // Set only when the leaderboard was really open, so that closing does not bring up one the
        // player had not been looking at.
        _showLeaderboardOnClose = true;
    }
    StateChanged.Raise(true);
}

void RateUsPopup::Hide() {
    BasePopup::Hide();
    // The exchange reads and clears the flag in one step; a second Hide does not open the
    // leaderboard again.
    if (std::exchange(_showLeaderboardOnClose, false)) LeaderboardUI::Instance->Show();
    StateChanged.Raise(false);
}

bool RateUsPopup::HandleAndroidBack() {
    OnExitBtnClicked();
    return true;
}

void RateUsPopup::SelectStars(int count) {
    _stars = count;
    // With count 3, indices 0 to 2 are lit and the rest go dark; with 0 all of them are dark.
    for (int i = 0; i < std::ssize(starButtons); ++i)
        i < count ? starButtons[i]->SelectStar() : starButtons[i]->UnselectStar();
    chooseStarsText->SetActive(count == 0);
    rateButton->SetInteractable(count > 0);
}

void RateUsPopup::OnRateBtnClicked() {
    // Stored for a low rating too. The five-star flag is a separate setting, written in
    // SendRateResult.
    _gameDataService->GameSettingsService().SetRatedAlready(true);
    if (_stars >= kTopRating) _device->OpenUrl(url);
    Finish(_stars);
}

void RateUsPopup::Finish(int stars) {
    // The report goes out here and not in Hide, so hiding the popup directly sends none.
    SendRateResult(stars);
    Hide();
}

// No stars: the popup was closed.
void RateUsPopup::SendRateResult(int stars) {
    Log::Info("Rated for : {}", stars);
    _analytics->LogEvent("rate_us", {{"ab_group", _gameDataService->ABTesting().CombinedAB()}, {"rate_result", stars}});
    if (stars >= kTopRating) _gameDataService->GameSettingsService().SetRated5Stars(true);
}

}  // namespace game
