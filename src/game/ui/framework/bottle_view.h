#pragma once

#include "engine/scene/component.h"
#include "game/data/bottle_type.h"
#include "game/data/prelude.h"

namespace game {

class IStaticDataService;

// A skin's model on a canvas. It stands under this object, whose scale sets its size.
class BottleView : public Component {
public:
    void Construct(IStaticDataService& staticData) { _staticDataService = &staticData; }

    // A skin without a model is shown as the default bottle.
    SceneObject& SetBottle(EBottleType type);
    void Clear();

private:
    IStaticDataService* _staticDataService = nullptr;
    Ref<SceneObject> _bottleModel;
};

}  // namespace game
