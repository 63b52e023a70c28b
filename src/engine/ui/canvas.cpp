/*
 * Fits a root canvas to the view of its camera and tells the draw list how to enter canvases,
 * fading groups and masks. A change of parent decides anew whether the canvas is the root, then
 * Fit() stores the view it worked from, and EnterGroup() compares that stored camera with the
 * viewer of the list. Scale and camera are looked up at the outermost canvas, so inner ones share
 * them.
 */
#include "engine/ui/canvas.h"

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/registry.h"
#include "engine/ui/ui_system.h"

namespace engine {

static const Registered<Canvas, CanvasGroup, Mask> registered;

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("camera", &Canvas::_camera)
        .Add("sortingOrder", &Canvas::_sortingOrder)
        .Add("referenceSize", &Canvas::_referenceSize)
        .Add("distance", &Canvas::_distance)
        .Add("world", &Canvas::_world);
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* root = nullptr;
    for (const SceneObject* above = &object; above; above = above->Parent())
        if (Canvas* canvas = above->Find<Canvas>()) root = canvas;
    return root;
}

void Canvas::OnCreate() {
    Widget::OnCreate();
    Engine::System<UiSystem>().Add(*this);
    OnParentChanged();
}

void Canvas::OnParentChanged() {
    _isRoot = RootOf(Object()) == this;
    // Forgetting the last fit forces a full one below, since the new parent may have another
    // scale. A canvas that has just become an inner one drops its fitted pose and fills its parent
    // instead.
    if (std::exchange(_fitted, std::nullopt) && !_isRoot) {
        Object().SetLocalScale(Vec3(1));
        Object().SetLocalPosition(Vec3(0));
        Transform().Fill();
    }
    Fit();
}

void Canvas::SetCamera(Ref<Camera> camera) {
    _camera = camera;
    if (_fitted) Fit();
}

Camera& Canvas::RenderCamera() const {
    const Canvas& root = _isRoot && _fitted ? *this : *RootOf(Object());
    if (root._camera) return *root._camera;
    Camera* const main = root._world ? Camera::Main() : nullptr;
    return main ? *main : Engine::System<UiSystem>().TopCamera();
}

float Canvas::ScaleFactor() const {
    // A 1080 x 2400 screen with a 1080 x 1920 reference gives factors 1 and 1.25; the smaller
    // wins, and the canvas becomes 1080 x 2400 units.
    const Vec2 factors = Screen::Size() / RootOf(Object())->_referenceSize;
    return std::min(factors.x, factors.y);
}

void Canvas::Fit() {
    if (!CoversScreen()) return;
    Camera& camera = RenderCamera();
    const View view{Screen::Size(), Screen::SafeArea(), camera, camera.Object().PoseVersion(),
                    camera.HalfView(_distance)};
    // Stores the new view and compares the old one in one step; an empty old value never matches.
    // The safe area sets nothing here, but a change in it still gets through to Refresh().
    if (std::exchange(_fitted, view) == view) return;

    const Vec2 size = view.screen / ScaleFactor();
    const Vec3 parentScale = Object().Parent() ? Object().Parent()->WorldScale() : Vec3(1);
    Transform().SetSize(size);
    // The height of the view at that distance over the height in units; dividing by the parent's
    // scale cancels it.
    Object().SetLocalScale(2 * view.halfView.y / size.y / parentScale);
    Object().SetRotation(camera.Object().Rotation());
    Object().SetPosition(camera.ScreenToWorldPoint({view.screen * Transform().Pivot(), _distance}));
    Transform().Refresh();
}

bool Canvas::EnterGroup(DrawList& list) {
    if (_isRoot) {
        // A fitted canvas goes by the camera it was fitted to, which may be the fallback and not
        // `_camera`.
        const Camera* const own = (_fitted && !_world ? _fitted->camera : _camera).Get();
        if (own ? own != &list.Viewer() : !(_world && list.Viewer().Sees(Object().Layer()))) return false;
    }
    // An inner canvas without an order starts no new one, and so stays in hierarchy order.
    if (_isRoot || _sortingOrder) list.BeginOrdered(_sortingOrder.value_or(0));
    return true;
}

void CanvasGroup::Describe(Fields<CanvasGroup>& fields) {
    fields.Add("alpha", &CanvasGroup::_alpha)
        .Add("interactable", &CanvasGroup::_interactable)
        .Add("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

bool CanvasGroup::EnterGroup(DrawList& list) {
    list.MultiplyAlpha(_alpha);
    return true;
}

bool Mask::EnterGroup(DrawList& list) {
    const Rect rect = Transform().LocalRect();
    list.Clip(rect.min, rect.max, Object().WorldMatrix());
    return true;
}

}  // namespace engine
