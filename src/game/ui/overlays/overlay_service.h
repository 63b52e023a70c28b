#pragma once

#include "game/data/prelude.h"
#include "game/save/i_overlay_service.h"
#include "game/ui/framework/view_types.h"

namespace engine {
class Camera;
}

namespace game {

class BaseOverlay;
class IStaticDataService;
class OverlaysFactory;

// Shows and hides the overlays, through a camera of their own that is off while none of them shows.
class OverlayService : public Owner, public IOverlayService {
public:
    OverlayService(IStaticDataService& staticData, OverlaysFactory& factory)
        : _staticDataService(staticData), _overlaysFactory(factory) {}

    BaseOverlay& ShowOverlay(EOverlayType type);
    // For an overlay that was never shown, the action never runs.
    void HideOverlay(EOverlayType type, Action onHidden = {});
    bool IsOverlayHidden(EOverlayType type) const;

    void ShowLoadingOverlay() override { ShowOverlay(EOverlayType::LoadingOverlay); }
    void HideLoadingOverlay(Action onHidden) override {
        HideOverlay(EOverlayType::LoadingOverlay, std::move(onHidden));
    }
    bool IsLoadingOverlayHidden() const override { return IsOverlayHidden(EOverlayType::LoadingOverlay); }
    void ShowLoadingError(const std::string& message) override;
    void ShowMessageOverlay(const std::string& message) override;
    void ShowSaveConflictOverlay(const std::string& username, const SaveDataSummary& cloud,
                                 const SaveDataSummary& local,
                                 std::function<void(ESaveConflictResolution)> onChosen) override;

private:
    void SetUpCamera();
    void OnOverlayHidden();

    IStaticDataService& _staticDataService;
    OverlaysFactory& _overlaysFactory;
    Ref<Camera> _camera;
};

// The narrow way for a screen to show a toast.
class ITransientMessageService {
public:
    virtual ~ITransientMessageService() = default;
    virtual void Show(const std::string& message) = 0;
};

class TransientMessageService : public ITransientMessageService {
public:
    explicit TransientMessageService(IOverlayService& overlays) : _overlaysService(overlays) {}
    void Show(const std::string& message) override { _overlaysService.ShowMessageOverlay(message); }

private:
    IOverlayService& _overlaysService;
};

}  // namespace game
