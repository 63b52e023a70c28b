/*
 * Makes views on demand and hands back the same one on later requests. Each factory looks in its
 * own cache first; on a miss it loads the static data, finds the template by key and instantiates
 * it under the matching root. Overlays differ: they have no parent and are kept across scene
 * loads.
 */
#include "game/ui/framework/view_factories.h"

#include "engine/render/camera.h"
#include "game/ui/framework/base_popup.h"
#include "game/ui/framework/ui_root.h"
#include "game/ui/framework/ui_static_data.h"
#include "game/ui/framework/window_ui.h"
#include "game/ui/overlays/base_overlay.h"

namespace game {
namespace {

template <class Key>
const Template& TemplateOf(const std::map<Key, Template>& table, Key key) {
    const auto found = table.find(key);
    if (found == table.end()) throw std::logic_error(fmt::format("no template is listed for {}", EnumName(key)));
    return found->second;
}

}  // namespace

HUDFactory::HUDFactory(IStaticDataService& staticData, UIRoot& root) : _staticData(staticData), _root(root) {}

WindowUI& HUDFactory::GetOrCreateHUD() {
    if (!_hudInstance)
        _hudInstance = Instantiate<WindowUI>(LoadUIStaticData(_staticData).HudTemplate, &_root->HUDRoot());
    return *_hudInstance;
}

ScreensFactory::ScreensFactory(IStaticDataService& staticData, UIRoot& root) : _staticData(staticData), _root(root) {}

WindowUI& ScreensFactory::GetOrCreateScreen(EScreenType type) {
    return GetOrCreateScreen(type, _root->ScreensRoot());
}

WindowUI& ScreensFactory::GetOrCreateScreen(EScreenType type, SceneObject& parent) {
    // Indexing adds an empty reference for a new key, and the assignment below fills that same
    // slot. If the lookup throws, the slot stays empty and the next request tries again. The
    // parent matters only when the screen is made.
    Ref<WindowUI>& screen = _instantiatedScreens[type];
    if (!screen)
        screen = Instantiate<WindowUI>(TemplateOf(LoadUIStaticData(_staticData).ScreensTemplates, type), &parent);
    return *screen;
}

PopupsFactory::PopupsFactory(IStaticDataService& staticData, UIRoot& root) : _staticData(staticData), _root(root) {}

BasePopup& PopupsFactory::GetOrCreatePopup(EPopupType type) {
    if (const auto made = _instantiatedPopups.find(type); made != _instantiatedPopups.end()) return *made->second;
    const Template& source = TemplateOf(LoadUIStaticData(_staticData).PopupsTemplates, type);
    BasePopup& popup = Instantiate<BasePopup>(source, &_root->PopupsRoot());
    popup.PopupType = type;
    // Stored only after creation has succeeded, so a key without a template leaves no entry in the
    // map that InstantiatedPopups exposes.
    _instantiatedPopups[type] = popup;
    return popup;
}

BaseOverlay& OverlaysFactory::GetOrCreateOverlay(EOverlayType type, Camera& camera) {
    if (const auto made = _instantiatedOverlays.find(type); made != _instantiatedOverlays.end()) return *made->second;
    const Template& source = TemplateOf(LoadUIStaticData(_staticData).OverlaysTemplates, type);
    BaseOverlay& overlay = Instantiate<BaseOverlay>(source, nullptr, &_scope);
    overlay.Object().KeepAcrossScenes();
    // Set only when the overlay is made: a later request with another camera returns early and
    // leaves the first one in place.
    overlay.SetCamera(camera);
    _instantiatedOverlays[type] = overlay;
    return overlay;
}

}  // namespace game
