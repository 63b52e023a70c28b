#pragma once

#include <optional>

#include "engine/render/drawable.h"
#include "engine/ui/rect_transform.h"

namespace engine {

class Camera;

// The root of a piece of UI: it covers the screen in front of its camera, and all below it, models and particles
// too, is drawn in hierarchy order. Without a camera it is drawn over everything else.
//
// A canvas inside another only switches or re-orders its part. Disabling a canvas hides all below it from the eye and
// the finger, while the objects stay active.
class Canvas : public Widget, public IDrawGroup {
public:
    static void Describe(Fields<Canvas>& fields);

    // The outermost canvas at or above the object.
    static Canvas* RootOf(const SceneObject& object);

    void SetCamera(Ref<Camera> camera);
    // The root canvas's.
    Camera& RenderCamera() const;
    // Screen pixels to a canvas unit: the most at which the reference size still fits the screen.
    float ScaleFactor() const;

    // Among the canvases of one camera, higher is in front. An inner canvas without one is drawn in its place.
    std::optional<int> SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    bool CoversScreen() const { return _isRoot && !_world; }
    // Follows the screen and the camera; costs next to nothing while neither has changed.
    void Fit();

    bool EnterGroup(DrawList& list) override;
    bool HidesWhileDisabled() const override { return true; }

private:
    // What the last fit depended on.
    struct View {
        Vec2 screen;
        Rect safeArea;
        Ref<Camera> camera;
        uint32_t cameraPose;
        Vec2 halfView;

        bool operator==(const View&) const = default;
    };

    void OnCreate() override;
    void OnEnable() override { Fit(); }
    void OnParentChanged() override;

    Ref<Camera> _camera;
    std::optional<int> _sortingOrder;
    Vec2 _referenceSize{1080, 1920};
    float _distance = 10;  // from the camera, in world units
    // A canvas in the world keeps its own pose and size, is drawn by the cameras that see its layer (or by its own
    // only) and takes no touches.
    bool _world = false;

    bool _isRoot = true;
    std::optional<View> _fitted;
};

// Fades its object and all below it, and can take them out of use.
class CanvasGroup : public Widget, public IDrawGroup {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    // False: the controls below still stop a touch, but do nothing.
    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    // False: touches pass through.
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

    bool EnterGroup(DrawList& list) override;

private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
};

// Cuts its object and all below it to its rectangle, for the eye and the finger.
class Mask : public Widget, public IDrawGroup {
public:
    bool EnterGroup(DrawList& list) override;
};

}  // namespace engine
