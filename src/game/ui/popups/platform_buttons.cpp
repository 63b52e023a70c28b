/*
 * Two buttons for the platform account, one to sign in and one to synchronise, each handing the
 * work to a restart service. The sign-in button reads the account state whenever it is enabled,
 * whereas the sync button starts out idle and turns busy on a press. Construct has to run before
 * either is enabled or pressed, since the handlers use the stored pointers.
 */
#include "game/ui/popups/platform_buttons.h"

#include "engine/scene/registry.h"
#include "game/data/i_platform_services.h"
#include "game/save/restart_services.h"

namespace game {

static const Registered<PlatformAuthButton, PlatformSyncButton> registered;

void PlatformAuthButton::Describe(Fields<PlatformAuthButton>& fields) {
    fields.Add("_signInButton", &PlatformAuthButton::_signInButton)
        .Add("_signInRoot", &PlatformAuthButton::_signInRoot)
        .Add("_signedRoot", &PlatformAuthButton::_signedRoot);
}

void PlatformAuthButton::Construct(IPlatformAuthService& auth, LateAuthRestartService& restart) {
    _auth = &auth;
    _restart = &restart;
}

void PlatformAuthButton::Refresh() {
    const bool isSignedIn = _auth->IsAuthenticated();
    // Exactly one of the two roots is active after this, and a signed-in player has nothing left
    // to press.
    _signedRoot->SetActive(isSignedIn);
    _signInRoot->SetActive(!isSignedIn);
    _signInButton->SetInteractable(!isSignedIn);
}

void PlatformAuthButton::OnButtonClick() {
    if (!_auth->IsAuthenticated()) _restart->ManuallyAuthenticateAndRestart();
}

void PlatformSyncButton::Describe(Fields<PlatformSyncButton>& fields) {
    fields.Add("_syncButton", &PlatformSyncButton::_syncButton)
        .Add("_activeRoot", &PlatformSyncButton::_activeRoot)
        .Add("_loadingRoot", &PlatformSyncButton::_loadingRoot);
}

void PlatformSyncButton::Construct(IPlatformAuthService& auth, LateSyncRestartService& restart) {
    _auth = &auth;
    _restart = &restart;
}

void PlatformSyncButton::SetLoadingState(bool isLoading) {
    _syncButton->SetInteractable(!isLoading);
    _loadingRoot->SetActive(isLoading);
    _activeRoot->SetActive(!isLoading);
}

void PlatformSyncButton::OnButtonClick() {
    if (!_auth->IsAuthenticated()) return;
    // Set before the call, so that a callback that comes at once has the last word and is not
    // overwritten by the busy state.
    SetLoadingState(true);
    // True keeps the button busy until the restart replaces it; false makes it usable again.
    _restart->ManuallySynchronizeAndRestart(WhileAlive([this](bool isRestarting) { SetLoadingState(isRestarting); }));
}

}  // namespace game
