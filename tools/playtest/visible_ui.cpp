/*
 * Turns the rectangles shown by the UI system into texts and controls, and tests by raycast what a
 * finger at a point would hit. PressTargetOf links the two: it leads from a touched or labelling
 * object to the control that takes the press.
 */
#include "playtest/visible_ui.h"

#include <set>

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace playtest {

using namespace engine;

namespace {

constexpr float kFaintestSeen = 0.02f;

bool IsEnabled(const SceneObject& control) {
    const Selectable* selectable = control.Find<Selectable>();
    return !selectable || selectable->IsInteractable();
}

}  // namespace

bool VisibleControl::IsReachedAt(Vec2 point) const {
    const std::vector<Ref<SceneObject>> hits = RaycastUi(point);
    // Only the front hit counts, so an object in front with another press target covers this
    // control.
    return !hits.empty() && object == PressTargetOf(hits.front().Get());
}

bool VisibleControl::HasSettledAt(Vec2 point) const {
    const std::vector<Ref<SceneObject>> hits = RaycastUi(point);
    // The tap that a click makes is taken in the next frame.
    return !hits.empty() && HasSettledFor(*hits.front(), engine::Time::Frame() + 1);
}

VisibleUi VisibleUi::Read() {
    VisibleUi ui;
    // A listener counts only while something at or below it can be touched.
    std::set<const SceneObject*> touchable;
    for (const ShownRect& shown : Engine::System<UiSystem>().Shown()) {
        SceneObject& object = shown.rect->Object();
        // Cut to the clip, so the middle of a half-scrolled item lies in the part still showing.
        const Rect seen = shown.rect->ScreenRect().Intersection(shown.clip);
        if (seen.IsEmpty() || shown.alpha < kFaintestSeen || object.IsDoomed()) continue;
        if (HasRaycastTarget(object)) touchable.insert(PressTargetOf(&object));
        if (PressTargetOf(&object) == &object) ui.controls.push_back({object, {}, IsEnabled(object), seen.Center()});
        const Text* text = object.Find<Text>();
        // The two alphas multiply: 0.1 and 0.1 give 0.01, under the 0.02 limit, and the text is
        // left out.
        if (text && text->IsEnabled() && !text->GetText().empty() && shown.alpha * text->Alpha() >= kFaintestSeen)
            ui.texts.push_back({object, text->ShownText(), seen.Center()});
    }
    // Has to wait for the whole loop, as the rectangle that makes a control touchable may come
    // after the control.
    std::erase_if(ui.controls, [&](const VisibleControl& each) { return !touchable.contains(each.object.Get()); });
    for (VisibleControl& control : ui.controls)
        for (const VisibleText& text : ui.texts)
            if (control.object == PressTargetOf(text.object.Get())) control.labels.push_back(text);
    return ui;
}

}  // namespace playtest
