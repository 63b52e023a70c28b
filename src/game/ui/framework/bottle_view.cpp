#include "game/ui/framework/bottle_view.h"

#include "engine/scene/registry.h"
#include "game/data/helpers.h"
#include "game/data/i_static_data_service.h"
#include "game/data/settings_static_data.h"

namespace game {

static const Registered<BottleView> registered;

SceneObject& BottleView::SetBottle(EBottleType type) {
    Clear();
    _staticDataService->Load();
    const BottlesSettings& catalogue = _staticDataService->SettingsStaticData()->BottlesSettings();
    const BottleData* skin = catalogue.GetBottleData(type);
    if (!skin || !skin->bottleTemplate) skin = catalogue.GetBottleData(EBottleType::BottleDefault);

    _bottleModel = Instantiate(skin ? skin->bottleTemplate : Template(), &Object());
    _bottleModel->SetLocalPosition(Vec3(0));
    SetLayerRecursively(_bottleModel.Get(), Object().Layer());
    return *_bottleModel;
}

void BottleView::Clear() {
    if (!_bottleModel) return;
    _bottleModel->SetActive(false);
    std::exchange(_bottleModel, nullptr)->Destroy();
}

}  // namespace game
