#pragma once

#include "engine/scene/component.h"
#include "game/data/prelude.h"
#include "platform/rate_dialog.h"

namespace platform {
class IDevice;
class IPreferences;
}  // namespace platform

namespace game {

// Asks for a rating through the system's own dialog, until the player has rated or declined. The first one survives
// scene loads. The game's own prompt is RateUsPopup.
class RatePopUpAndroid : public Component {
public:
    static inline Ref<RatePopUpAndroid> Instance;

    static void Describe(Fields<RatePopUpAndroid>& fields);
    void Construct(platform::IRateDialog& dialog, platform::IDevice& device, platform::IPreferences& preferences);

    static void RequestStoreReview();

private:
    void OnCreate() override;
    void OnEnable() override { _dialog->OnCompleted().Subscribe(this, &RatePopUpAndroid::OnAnswer); }
    void OnDisable() override { _dialog->OnCompleted().Unsubscribe(this); }
    void ShowDialogIfUnanswered();
    void OnAnswer(platform::RateAnswer answer);

    std::string applicationId;

    platform::IRateDialog* _dialog = nullptr;
    platform::IDevice* _device = nullptr;
    platform::IPreferences* _preferences = nullptr;
};

}  // namespace game
