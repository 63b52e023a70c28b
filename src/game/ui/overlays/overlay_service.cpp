/*
 * Opens and closes overlays made by a factory and keeps their shared camera on only while one is
 * visible. ShowOverlay readies the camera, subscribes to the overlay's end and shows it; the typed
 * methods then fill in the content. When an overlay has hidden, OnOverlayHidden decides whether
 * the camera can go off.
 */
#include "game/ui/overlays/overlay_service.h"

#include "engine/render/camera.h"
#include "game/ui/framework/ui_static_data.h"
#include "game/ui/framework/view_factories.h"
#include "game/ui/overlays/loading_overlay.h"
#include "game/ui/overlays/message_overlay.h"
#include "game/ui/overlays/save_conflict_overlay.h"

namespace game {

BaseOverlay& OverlayService::ShowOverlay(EOverlayType type) {
    // First, because the factory is handed the camera by reference.
    SetUpCamera();
    BaseOverlay& overlay = _overlaysFactory.GetOrCreateOverlay(type, *_camera);
    // Needed at each showing, since an overlay clears its handlers when it hides.
    overlay.OnHidden.Subscribe(this, &OverlayService::OnOverlayHidden);
    overlay.Show();
    return overlay;
}

void OverlayService::HideOverlay(EOverlayType type, Action onHidden) {
    const auto made = _overlaysFactory.InstantiatedOverlays().find(type);
    if (made == _overlaysFactory.InstantiatedOverlays().end()) return;
    // Subscribed before Hide, which may raise the event at once. The loading overlay may raise it
    // later, after its bar has filled.
    made->second->OnHidden.Subscribe(this, std::move(onHidden));
    made->second->Hide();
}

bool OverlayService::IsOverlayHidden(EOverlayType type) const {
    const auto made = _overlaysFactory.InstantiatedOverlays().find(type);
    return made == _overlaysFactory.InstantiatedOverlays().end() || !made->second->IsVisible();
}

void OverlayService::ShowLoadingError(const std::string& message) {
    // Showing the overlay brings the bar back and clears an old error, so the new error has to be
    // set afterwards.
    dynamic_cast<LoadingOverlay&>(ShowOverlay(EOverlayType::LoadingOverlay)).ShowError(message);
}

void OverlayService::ShowMessageOverlay(const std::string& message) {
    dynamic_cast<MessageOverlay&>(ShowOverlay(EOverlayType::MessageOverlay)).SetMessage(message);
}

void OverlayService::ShowSaveConflictOverlay(const std::string& username, const SaveDataSummary& cloud,
                                             const SaveDataSummary& local,
                                             std::function<void(ESaveConflictResolution)> onChosen) {
    auto& overlay = dynamic_cast<SaveConflictOverlay&>(ShowOverlay(EOverlayType::SaveConflictOverlay));
    overlay.Init(username, cloud, local, std::move(onChosen));
}

void OverlayService::SetUpCamera() {
    if (!_camera) {
        _camera = Instantiate<Camera>(LoadUIStaticData(_staticDataService).CameraTemplate);
        _camera->Object().KeepAcrossScenes();
    }
    _camera->Object().SetActive(true);
}

void OverlayService::OnOverlayHidden() {
    const auto isVisible = [](const auto& entry) { return entry.second->IsVisible(); };
    // The overlay that raised the event is already inactive and does not count. If a toast ends
    // while the loading overlay is up, the camera stays on.
    if (std::ranges::none_of(_overlaysFactory.InstantiatedOverlays(), isVisible)) _camera->Object().SetActive(false);
}

}  // namespace game
