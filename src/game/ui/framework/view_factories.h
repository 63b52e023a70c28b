#pragma once

#include <map>

#include "engine/scene/template.h"
#include "game/data/prelude.h"
#include "game/ui/framework/view_types.h"

namespace engine {
class Camera;
}

// Each view is made from its template on the first request, and kept for the life of the factory's scope.
// A key without a template is an error that names the key.
namespace game {

class BaseOverlay;
class BasePopup;
class IStaticDataService;
class UIRoot;
class WindowUI;

class HUDFactory {
public:
    HUDFactory(IStaticDataService& staticData, UIRoot& root);
    WindowUI& GetOrCreateHUD();

private:
    IStaticDataService& _staticData;
    Ref<UIRoot> _root;
    Ref<WindowUI> _hudInstance;
};

class ScreensFactory {
public:
    ScreensFactory(IStaticDataService& staticData, UIRoot& root);
    WindowUI& GetOrCreateScreen(EScreenType type);
    WindowUI& GetOrCreateScreen(EScreenType type, SceneObject& parent);

private:
    IStaticDataService& _staticData;
    Ref<UIRoot> _root;
    std::map<EScreenType, Ref<WindowUI>> _instantiatedScreens;
};

class PopupsFactory {
public:
    PopupsFactory(IStaticDataService& staticData, UIRoot& root);
    BasePopup& GetOrCreatePopup(EPopupType type);
    const std::map<EPopupType, Ref<BasePopup>>& InstantiatedPopups() const { return _instantiatedPopups; }

private:
    IStaticDataService& _staticData;
    Ref<UIRoot> _root;
    std::map<EPopupType, Ref<BasePopup>> _instantiatedPopups;
};

// Overlays survive scene loads, so they get their dependencies from the application's scope.
class OverlaysFactory {
public:
    OverlaysFactory(Scope& scope, IStaticDataService& staticData) : _scope(scope), _staticData(staticData) {}
    BaseOverlay& GetOrCreateOverlay(EOverlayType type, Camera& camera);
    const std::map<EOverlayType, Ref<BaseOverlay>>& InstantiatedOverlays() const { return _instantiatedOverlays; }

private:
    Scope& _scope;
    IStaticDataService& _staticData;
    std::map<EOverlayType, Ref<BaseOverlay>> _instantiatedOverlays;
};

}  // namespace game
