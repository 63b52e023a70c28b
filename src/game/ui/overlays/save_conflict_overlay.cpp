/*
 * Lets the player pick one of two saves and confirm the pick. Init fills both cards and selects
 * the cloud copy; a click on a card only changes the selection. The use button opens the popup,
 * and a yes there passes the selection to the caller and hides the overlay. Both classes move
 * their callback out before calling it, so that it runs once for each time it was set.
 */
#include "game/ui/overlays/save_conflict_overlay.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ui/overlays/save_view.h"

namespace game {

static const Registered<SaveConfirmPopup, SaveConflictOverlay> registered;

void SaveConfirmPopup::Describe(Fields<SaveConfirmPopup>& fields) {
    fields.Add("_yesButton", &SaveConfirmPopup::_yesButton).Add("_noButton", &SaveConfirmPopup::_noButton);
}

void SaveConfirmPopup::OnCreate() {
    _yesButton->OnClick.Subscribe(this, [this] { Answer(true); });
    _noButton->OnClick.Subscribe(this, [this] { Answer(false); });
}

void SaveConfirmPopup::Show(std::function<void(bool)> callback) {
    _callback = std::move(callback);
    Object().SetActive(true);
}

void SaveConfirmPopup::Answer(bool confirmed) {
    // Emptied before the call, so a second press on either button finds nothing to run.
    if (const auto callback = std::exchange(_callback, nullptr)) callback(confirmed);
    Object().SetActive(false);
}

void SaveConflictOverlay::Describe(Fields<SaveConflictOverlay>& fields) {
    fields.Base<BaseOverlay>()
        .Add("_usernameText", &SaveConflictOverlay::_usernameText)
        .Add("_cloudSaveView", &SaveConflictOverlay::_cloudSaveView)
        .Add("_localSaveView", &SaveConflictOverlay::_localSaveView)
        .Add("_useButton", &SaveConflictOverlay::_useButton)
        .Add("_useText", &SaveConflictOverlay::_useText)
        .Add("_confirmPopup", &SaveConflictOverlay::_confirmPopup);
}

void SaveConflictOverlay::OnCreate() {
    _cloudSaveView->OnClick().Subscribe(this, &SaveConflictOverlay::SelectCloudSave);
    _localSaveView->OnClick().Subscribe(this, &SaveConflictOverlay::SelectLocalSave);
    _useButton->OnClick.Subscribe(this, &SaveConflictOverlay::OnUseButtonClick);
}

void SaveConflictOverlay::Init(const std::string& username, const SaveDataSummary& cloud, const SaveDataSummary& local,
                               std::function<void(ESaveConflictResolution)> callback) {
    _usernameText->SetText(username);
    _callback = std::move(callback);
    // Each card takes its own figures first and the other's second, so where one is marked as
    // more, its counterpart is marked as less.
    _cloudSaveView->Init(cloud, local);
    _localSaveView->Init(local, cloud);
    // Resets a choice left from an earlier showing, and sets the button's text to match.
    SelectCloudSave();
}

void SaveConflictOverlay::Select(ESaveConflictResolution resolution) {
    _resolution = resolution;
    const bool useCloud = resolution == ESaveConflictResolution::UseCloud;
    _cloudSaveView->SetSelected(useCloud);
    _localSaveView->SetSelected(!useCloud);
    _useText->SetText(useCloud ? "USE CLOUD" : "USE LOCAL");
}

void SaveConflictOverlay::OnUseButtonClick() {
    _confirmPopup->Show([this](bool confirmed) {
        // A no keeps the selection and the callback, so the player can choose again.
        if (!confirmed) return;
        // The caller hears of the choice before the overlay hides. Init must have been given a
        // callback, as an empty std::function throws when called.
        std::exchange(_callback, nullptr)(_resolution);
        Hide();
    });
}

}  // namespace game
