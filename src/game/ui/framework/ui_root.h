#pragma once

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace game {

// Where each family of views stands on the scene's canvas.
class UIRoot : public Component {
public:
    static void Describe(Fields<UIRoot>& fields);

    SceneObject& HUDRoot() const { return *_hudRoot; }
    SceneObject& ScreensRoot() const { return *_screensRoot; }
    SceneObject& WaitingRoot() const { return *_waitingRoot; }
    SceneObject& PopupsRoot() const { return *_popupsRoot; }

private:
    Ref<SceneObject> _hudRoot;
    Ref<SceneObject> _screensRoot;
    Ref<SceneObject> _waitingRoot;
    Ref<SceneObject> _popupsRoot;
};

}  // namespace game
