#pragma once

#include "engine/scene/component.h"
#include "game/data/prelude.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace game {

// The base of the views that stand above everything and survive a scene load.
class BaseOverlay : public Component {
public:
    static void Describe(Fields<BaseOverlay>& fields);

    bool IsVisible() const { return Object().IsActiveSelf(); }
    void SetCamera(Camera& camera);
    virtual void Show() { Object().SetActive(true); }
    virtual void Hide();

    Event<> OnHidden;  // each handler runs once

private:
    Ref<Canvas> _canvas;
};

}  // namespace game
