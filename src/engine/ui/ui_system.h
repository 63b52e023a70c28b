#pragma once

#include <vector>

#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_router.h"

namespace engine {

class Camera;

// A rectangle that is part of the picture.
struct ShownRect {
    RectTransform* rect;
    Rect clip;    // what the screen and the masks above leave of it, in logical pixels
    float alpha;  // of the canvas groups at and above it
    bool blocksRaycasts;
};

// What the canvases share: it keeps them fitted to the screen, runs the layouts that are due and routes the finger.
class UiSystem : public System {
public:
    void Run(EPhase phase) override;

    void Add(Canvas& canvas) { _canvases.emplace_back(&canvas); }
    void Request(LayoutGroup& group) { _dueLayouts.emplace_back(&group); }
    // Draws the canvases that have no camera of their own, over everything else.
    Camera& TopCamera();

    // Brings every place up to date. It runs late in each frame, and sooner for whoever needs it.
    void Update();
    // Everything on the screen's canvases, back to front. It walks them all; the list holds until the scene changes.
    std::vector<ShownRect> Shown();

    Ref<Component> KeyboardFocus() const { return _keyboardFocus; }
    void SetKeyboardFocus(Ref<Component> focus);

private:
    void FitCanvases();
    void RunLayouts();

    std::vector<Ref<Canvas>> _canvases;
    std::vector<Ref<LayoutGroup>> _dueLayouts;
    Ref<Camera> _topCamera;
    Ref<Component> _keyboardFocus;
    PointerRouter _pointer;
};

}  // namespace engine
