#pragma once

#include "engine/physics/contact_listener.h"
#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace game {

// The base of a trigger volume that reacts to the bottle and to nothing else.
class BottleTrigger : public Component, public ContactListener {
private:
    virtual void OnBottleEnter() = 0;
    void OnTriggerEnter(Collider& other) final;
};

}  // namespace game
