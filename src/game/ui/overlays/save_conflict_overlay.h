#pragma once

#include "game/save/save_types.h"
#include "game/ui/framework/android_back_coordinator.h"
#include "game/ui/overlays/base_overlay.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

class SaveView;

// Asks once more before a copy of the saved game is given up.
class SaveConfirmPopup : public Component {
public:
    static void Describe(Fields<SaveConfirmPopup>& fields);

    void Show(std::function<void(bool confirmed)> callback);

private:
    void OnCreate() override;
    void Answer(bool confirmed);

    Ref<Button> _yesButton;
    Ref<Button> _noButton;

    std::function<void(bool)> _callback;
};

// The choice between the cloud's and this device's copy. The only way out is a confirmed choice.
class SaveConflictOverlay : public BaseOverlay {
public:
    static void Describe(Fields<SaveConflictOverlay>& fields);

    void Init(const std::string& username, const SaveDataSummary& cloud, const SaveDataSummary& local,
              std::function<void(ESaveConflictResolution)> callback);

private:
    void OnCreate() override;
    // The back key must not reach the screens that this covers.
    void OnEnable() override { AndroidBackCoordinator::PushAndroidBackBlock(); }
    void OnDisable() override { AndroidBackCoordinator::PopAndroidBackBlock(); }
    void SelectCloudSave() { Select(ESaveConflictResolution::UseCloud); }
    void SelectLocalSave() { Select(ESaveConflictResolution::UseLocal); }
    void Select(ESaveConflictResolution resolution);
    void OnUseButtonClick();

    Ref<Text> _usernameText;
    Ref<SaveView> _cloudSaveView;
    Ref<SaveView> _localSaveView;
    Ref<Button> _useButton;
    Ref<Text> _useText;
    Ref<SaveConfirmPopup> _confirmPopup;

    ESaveConflictResolution _resolution = ESaveConflictResolution::UseCloud;
    std::function<void(ESaveConflictResolution)> _callback;
};

}  // namespace game
