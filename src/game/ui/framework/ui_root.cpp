/*
 * Registers the component and ties four field names to the references that its accessors
 * dereference unchecked, so the scene must set them.
 */
#include "game/ui/framework/ui_root.h"

#include "engine/scene/registry.h"

namespace game {

static const Registered<UIRoot> registered;

void UIRoot::Describe(Fields<UIRoot>& fields) {
    fields.Add("_hudRoot", &UIRoot::_hudRoot)
        .Add("_screensRoot", &UIRoot::_screensRoot)
        .Add("_waitingRoot", &UIRoot::_waitingRoot)
        .Add("_popupsRoot", &UIRoot::_popupsRoot);
}

}  // namespace game
