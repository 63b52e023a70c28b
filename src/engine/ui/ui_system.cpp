/*
 * Keeps screen canvases fitted and layout groups settled, and lists the shown rectangles in
 * drawing order. Run() does the updating in the layout phase; Shown() does it again before it
 * looks, so its list includes changes made since. It then sorts the root canvases by hierarchy and
 * walks each tree, handing fade, clip and raycast state down from parent to child.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <deque>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"

namespace engine {
namespace {

// Groups sort by camera depth first, so canvases on this camera come after those on cameras of
// lower depth.
constexpr int kTopCameraDepth = 1000;
// Nested groups settle in a round or two for each level; sizes that feed each other never would.
constexpr int kLayoutRounds = 16;

template <class T>
const T* FindEnabled(const SceneObject& object) {
    const T* component = object.Find<T>();
    return component && component->IsEnabled() ? component : nullptr;
}

// The sibling indices from the scene's root down, which sort as the hierarchy does.
std::deque<int> PlaceInHierarchy(const Ref<Canvas>& canvas) {
    // Compared element by element: {0, 2} comes before {0, 2, 1}, and that before {0, 3}, so a
    // parent precedes its children and they precede its next sibling.
    std::deque<int> place;
    for (const SceneObject* object = &canvas->Object(); object; object = object->Parent())
        place.push_front(object->SiblingIndex());
    return place;
}

// Lists the rectangles of screen canvases in the order in which they are drawn.
class ShownWalk {
public:
    void Add(Canvas& root) {
        _cameraDepth = root.RenderCamera().Depth();
        Visit(root.Object(), {nullptr, {Vec2(0), Screen::Size()}, 1, true}, nullptr);
    }

    std::vector<ShownRect> Finish() {
        // Sorts by camera depth, then by sorting order. It must be stable, since groups that tie
        // keep the hierarchy order of the walk.
        std::ranges::stable_sort(_groups, {}, &Group::order);
        std::vector<ShownRect> all;
        for (const Group& group : _groups) all.insert(all.end(), group.rects.begin(), group.rects.end());
        return all;
    }

private:
    struct Group {
        std::pair<int, int> order;
        std::vector<ShownRect> rects;
    };

    // The state and the group pointer are passed by value, so what an object changes reaches its
    // descendants but not its siblings.
    void Visit(const SceneObject& object, ShownRect state, Group* group) {
        if (!object.IsActiveSelf()) return;
        if (const Canvas* canvas = object.Find<Canvas>()) {
            if (!canvas->IsEnabled()) return;
            // The root canvas opens a group in any case. A nested one does so only with a sorting
            // order of its own; otherwise its rectangles stay among its parent's.
            if (!group || canvas->SortingOrder())
                group = &_groups.emplace_back(Group{{_cameraDepth, canvas->SortingOrder().value_or(0)}});
        }
        if (const auto* fade = FindEnabled<CanvasGroup>(object)) {
            state.alpha *= fade->Alpha();
            state.blocksRaycasts &= fade->BlocksRaycasts();
        }
        if (const auto* mask = FindEnabled<Mask>(object))
            state.clip = state.clip.Intersection(mask->Transform().ScreenRect());
        state.rect = object.Find<RectTransform>();
        if (state.rect) group->rects.push_back(state);
        for (const SceneObject* child : object.Children()) Visit(*child, state, group);
    }

    // A deque, because Visit() holds pointers to groups while nested canvases add more; appending
    // to a vector could move them.
    std::deque<Group> _groups;
    int _cameraDepth = 0;
};

}  // namespace

void UiSystem::Run(EPhase phase) {
    if (phase == EPhase::Pointer) _pointer.Run();
    if (phase == EPhase::Layout) Update();
}

Camera& UiSystem::TopCamera() {
    if (_topCamera) return *_topCamera;
    SceneObject& object = SceneObject::Create("[TopCamera]");
    // The reference is cached across calls, so the object has to outlive the scene it was made in.
    object.KeepAcrossScenes();
    _topCamera = object.Add<Camera>();
    _topCamera->SetOrthographic(true);
    _topCamera->SetDepth(kTopCameraDepth);
    _topCamera->SetLayers({ELayer::Overlay});
    return *_topCamera;
}

std::vector<ShownRect> UiSystem::Shown() {
    Update();
    std::vector<Ref<Canvas>> roots;
    for (const Ref<Canvas>& canvas : _canvases)
        if (canvas->IsRunning() && canvas->CoversScreen() && canvas->RenderCamera().IsRunning())
            roots.push_back(canvas);
    std::ranges::sort(roots, {}, PlaceInHierarchy);
    ShownWalk walk;
    for (const Ref<Canvas>& root : roots) walk.Add(*root);
    return walk.Finish();
}

void UiSystem::SetKeyboardFocus(Ref<Component> focus) {
    _keyboardFocus = focus;
    // An empty reference takes the focus away and tells the input so.
    Input::SetTextFocused(static_cast<bool>(focus));
}

void UiSystem::Update() {
    // Canvases come first, so that groups are laid out in the sizes just fitted.
    FitCanvases();
    RunLayouts();
}

void UiSystem::FitCanvases() {
    // The loop below follows these references without checking them, so empty ones go first.
    std::erase(_canvases, Ref<Canvas>());
    bool topCameraInUse = false;
    // By index: whoever hears of a new size may add a canvas.
    for (size_t i = 0; i < _canvases.size(); ++i) {
        Canvas& canvas = *_canvases[i];
        if (!canvas.Object().IsActive() || !canvas.CoversScreen()) continue;
        canvas.Fit();
        topCameraInUse |= canvas.IsEnabled() && _topCamera == &canvas.RenderCamera();
    }
    // The camera runs only while an enabled canvas on an active object covers the screen through
    // it.
    if (_topCamera) _topCamera->SetEnabled(topCameraInUse);
}

void UiSystem::RunLayouts() {
    // The list is taken out before it is walked, so groups that become due meanwhile wait for the
    // next round. What is left after the last round stays for the next Update().
    for (int round = 0; round < kLayoutRounds && !_dueLayouts.empty(); ++round)
        for (const Ref<LayoutGroup>& group : std::exchange(_dueLayouts, {}))
            if (group) group->LayOutNow();
}

}  // namespace engine
