/*
 * Puts a copy of a skin's model under this object and switches off what it would do in play.
 * OnCreate shows the skin set in the fields, if there is one; each SetBottle first removes the old
 * model through Clear, so one at most is held. SetSilhouette recolours the model held at that
 * moment and needs a SetBottle before it.
 */
#include "game/ui/framework/bottle_view.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/registry.h"
#include "game/data/helpers.h"
#include "game/data/i_static_data_service.h"
#include "game/data/settings_static_data.h"
#include "game/play/bottle/bottle.h"
#include "game/props/effects/liquid_rotation.h"

namespace game {

static const Registered<BottleView> registered;

void BottleView::Describe(Fields<BottleView>& fields) {
    fields.Add("skin", &BottleView::_skin);
}

void BottleView::OnCreate() {
    if (_skin) SetBottle(*_skin);
}

SceneObject& BottleView::SetBottle(EBottleType type) {
    Clear();
    _staticDataService->Load();
    const BottlesSettings& catalogue = _staticDataService->SettingsStaticData()->BottlesSettings();
    const BottleData* skin = catalogue.GetBottleData(type);
    // A type missing from the catalogue and an entry without a template both fall back to the
    // default skin.
    if (!skin || !skin->bottleTemplate) skin = catalogue.GetBottleData(EBottleType::BottleDefault);

    _bottleModel = Instantiate(skin ? skin->bottleTemplate : Template(), &Object());
    _bottleModel->SetLocalPosition(Vec3(0));
    SetLayerRecursively(_bottleModel.Get(), Object().Layer());
    if (Bottle* bottle = _bottleModel->FindInChildren<Bottle>()) {
        bottle->DisableVFX();
        bottle->SetEnabled(false);  // or it would squash and sound with the player's
    }
    if (auto* liquid = _bottleModel->FindInChildren<Vfx::LiquidRotation>()) liquid->Config.EnergyDamping = 0;
    return *_bottleModel;
}

void BottleView::SetSilhouette(bool isSilhouette) {
    for (const Ref<MeshRenderer>& renderer : _bottleModel->FindAllInChildren<MeshRenderer>())
        for (int i = 0; i < renderer->MaterialCount(); ++i)
            renderer->OwnMaterial(i).SetColor(isSilhouette ? Color(0, 0, 0) : Color());
}

void BottleView::Clear() {
    if (!_bottleModel) return;
    _bottleModel->SetActive(false);
    // The member is emptied before Destroy runs, so _bottleModel never refers to a model that is
    // being destroyed.
    std::exchange(_bottleModel, nullptr)->Destroy();
}

}  // namespace game
