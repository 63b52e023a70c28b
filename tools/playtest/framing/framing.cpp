/*
 * After each frame of the session, compares the lowest edge of the visible counters with the
 * highest point of the bottle and keeps the frame where they came closest. Both heights are
 * measured upwards on the screen, so a negative margin means that the bottle reached above that
 * edge. Frames outside live play are counted but not measured.
 */
#include "playtest/framing/framing.h"

#include <array>

#include "engine/core/application.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scope.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/play/bottle/bottle_control.h"
#include "game/play/flow/game_manager.h"
#include "game/play/world/room_def.h"
#include "game/play/world/world_control.h"
#include "game/ui/framework/ui_root.h"

namespace playtest {
namespace {

using namespace engine;
using game::BottleControl;

constexpr float kFaintestSeen = 0.02f;

bool IsSeen(const ShownRect& shown) {
    const Graphic* graphic = shown.rect->Object().Find<Graphic>();
    // The two alphas multiply: 0.1 and 0.1 make 0.01, which is under the limit and counts as
    // unseen.
    if (!graphic || !graphic->IsEnabled() || shown.alpha * graphic->Alpha() < kFaintestSeen) return false;
    const Text* text = dynamic_cast<const Text*>(graphic);
    return !text || !text->GetText().empty();
}

// The lowest edge of what the counters along the top show now; the top of the screen when they show nothing.
float CountersBottom() {
    const SceneObject* top = Engine::CurrentScene().CurrentScope().Get<game::UIRoot>().HUDRoot().FindChild("Top");
    float bottom = static_cast<float>(Screen::Height());
    if (!top) return bottom;
    for (const ShownRect& shown : Engine::System<UiSystem>().Shown()) {
        // Clipped first, so that a part cut off from view cannot lower the edge.
        const Rect seen = shown.rect->ScreenRect().Intersection(shown.clip);
        if (!seen.IsEmpty() && shown.rect->Object().IsWithin(*top) && IsSeen(shown))
            bottom = std::min(bottom, seen.min.y);
    }
    return bottom;
}

// The highest point of the bottle's body on screen, its depth included.
float BottleTop(const BottleControl& bottle) {
    // Without a solid collider this stays minus infinity, the margin becomes infinite and Measure
    // discards it.
    float top = -std::numeric_limits<float>::infinity();
    for (const Ref<Collider>& collider : bottle.Object().FindAllInChildren<Collider>()) {
        if (collider->IsTrigger()) continue;
        const WorldBounds bounds = collider->Bounds();
        // The bits of corner choose between min and max on each axis: 5 is binary 101, so max x,
        // min y and max z. All eight are projected because, in perspective, depth also changes how
        // high a point appears.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point(corner & 1 ? bounds.max.x : bounds.min.x, corner & 2 ? bounds.max.y : bounds.min.y,
                             corner & 4 ? bounds.max.z : bounds.min.z);
            top = std::max(top, Camera::Main()->WorldToScreenPoint(point).y);
        }
    }
    return top;
}

}  // namespace

FramingWatch::FramingWatch(Session& session) {
    session.AfterFrame.Subscribe(&_listener, [this] { Measure(); });
}

void FramingWatch::Measure() {
    // Counted before any early return, so numbers match the session's frames since the watch
    // began, and a recorded frame is never 0.
    ++_frame;
    const BottleControl* bottle = BottleControl::Instance.Get();
    const game::GameManager* flow = game::GameManager::Instance.Get();
    if (!bottle || !flow || flow->CurrentState() != game::GameManager::State::GamePlay || bottle->IsDead()) return;
    if (!Camera::Main()) return;
    const float counters = CountersBottom();
    const float margin = counters - BottleTop(*bottle);
    if (margin >= _nearest.margin) return;
    const Vec3 position = bottle->Position();
    // Replaces the whole record, so the room is empty and roomX is 0 when no room is found here,
    // not left over from an earlier frame.
    _nearest = {.margin = margin, .counters = counters, .frame = _frame, .at = Vec2(position)};
    if (const auto room = game::WorldControl::Instance->FindRoomAtPosition(position)) {
        _nearest.room = room->Id();
        _nearest.roomX = position.x - room->Object().Position().x;
    }
}

}  // namespace playtest
