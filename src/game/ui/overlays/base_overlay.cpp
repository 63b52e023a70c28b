/*
 * Turns the overlay off before raising OnHidden, so that its handlers already find it invisible,
 * and then drops them.
 */
#include "game/ui/overlays/base_overlay.h"

#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/ui/canvas.h"

namespace game {

void BaseOverlay::Describe(Fields<BaseOverlay>& fields) {
    fields.Add("_canvas", &BaseOverlay::_canvas);
}

void BaseOverlay::SetCamera(Camera& camera) {
    _canvas->SetCamera(camera);
}

void BaseOverlay::Hide() {
    Object().SetActive(false);
    OnHidden.Raise();
    OnHidden.Clear();
}

}  // namespace game
