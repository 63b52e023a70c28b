#pragma once

#include "engine/core/ref.h"
#include "game/data/prelude.h"

namespace game {

// Attribution, as start-up uses it.
class IAttributionController {
public:
    virtual ~IAttributionController() = default;

    static inline Ref<IAttributionController> Instance;  // empty when the game runs without attribution

    virtual void Init() = 0;
};

}  // namespace game
