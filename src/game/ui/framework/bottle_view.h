#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "game/data/bottle_type.h"
#include "game/data/prelude.h"

namespace game {

class IStaticDataService;

// A skin's model on a canvas. It stands under this object, whose scale sets its size.
class BottleView : public Component {
public:
    static void Describe(Fields<BottleView>& fields);
    void Construct(IStaticDataService& staticData) { _staticDataService = &staticData; }

    // A skin without a model is shown as the default bottle.
    SceneObject& SetBottle(EBottleType type);
    void SetSilhouette(bool isSilhouette);
    void Clear();

private:
    void OnCreate() override;

    std::optional<EBottleType> _skin;  // shown from the start

    IStaticDataService* _staticDataService = nullptr;
    Ref<SceneObject> _bottleModel;
};

}  // namespace game
