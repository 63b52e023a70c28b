#pragma once

#include "engine/ui/button.h"
#include "game/data/prelude.h"

namespace game {

class IPlatformAuthService;
class LateAuthRestartService;
class LateSyncRestartService;

// Signs in to the game services, or says that the player is signed in. Signing in ends in a new scene.
class PlatformAuthButton : public Component {
public:
    static void Describe(Fields<PlatformAuthButton>& fields);
    void Construct(IPlatformAuthService& auth, LateAuthRestartService& restart);

private:
    void OnCreate() override { _signInButton->OnClick.Subscribe(this, &PlatformAuthButton::OnButtonClick); }
    void OnEnable() override { Refresh(); }
    void Refresh();
    void OnButtonClick();

    Ref<Button> _signInButton;
    Ref<SceneObject> _signInRoot;
    Ref<SceneObject> _signedRoot;

    IPlatformAuthService* _auth = nullptr;
    LateAuthRestartService* _restart = nullptr;
};

// Synchronises with the cloud, and looks busy meanwhile.
class PlatformSyncButton : public Component {
public:
    static void Describe(Fields<PlatformSyncButton>& fields);
    void Construct(IPlatformAuthService& auth, LateSyncRestartService& restart);

private:
    void OnCreate() override { _syncButton->OnClick.Subscribe(this, &PlatformSyncButton::OnButtonClick); }
    void OnEnable() override { SetLoadingState(false); }
    void SetLoadingState(bool isLoading);
    void OnButtonClick();

    Ref<Button> _syncButton;
    Ref<SceneObject> _activeRoot;
    Ref<SceneObject> _loadingRoot;

    IPlatformAuthService* _auth = nullptr;
    LateSyncRestartService* _restart = nullptr;
};

}  // namespace game
