/*
 * Places or hides scene objects according to the screen, the camera or a random offset. Hiding is
 * checked at each enable, walls are centred on the first frame, and offsets and stretching are
 * applied once at creation. The side platforms instead answer questions, by projecting their
 * position through the main camera at the moment of the call.
 */
#include "game/props/scenery/placement.h"

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"

namespace game {
namespace {

constexpr float kTallestWideScreen = 1.61f;  // height over width

const Registered<WallsForWideScreen, PlatformLeftSide, PlatformRightSide, PositionOffsetRandomizer, SetWorldPosition,
                 ColliderScaler>
    registered;

}  // namespace

void WideScreenOnly::CheckIfShouldEnable() {
    // A 1080 by 1920 screen gives 1.78 and hides the object; 1536 by 2048 gives 1.33 and leaves
    // it. Nothing here switches it on again.
    if (Screen::Size().y / Screen::Size().x > kTallestWideScreen) Object().SetActive(false);
}

void WallsForWideScreen::CorrectX() {
    Vec3 position = Object().Position();
    position.x = Camera::Main()->Object().Position().x;
    Object().SetPosition(position);
}

Vec2 SidePlatform::ScreenPoint() const {
    return Camera::Main()->WorldToScreenPoint(Object().Position());
}

// The answer latches: once true it stays true, even after the platform has left the screen. Only
// the object's position is tested, not its outline, and the screen's border does not count as
// inside.
bool SidePlatform::IsPlatformSeen() {
    const Vec2 point = ScreenPoint();
    if (point.x > 0 && point.y > 0 && point.x < Screen::Size().x && point.y < Screen::Size().y) _platformSeen = true;
    return _platformSeen;
}

// Height is ignored, so a platform far above the screen is not off its side.
bool SidePlatform::IsSideOffScreen() const {
    const float x = HorizontalPositionOnScreen();
    return x < 0 || x > Screen::Size().x;
}

void PositionOffsetRandomizer::Describe(Fields<PositionOffsetRandomizer>& fields) {
    fields.Add("offsetFrom", &PositionOffsetRandomizer::offsetFrom)
        .Add("offsetTo", &PositionOffsetRandomizer::offsetTo);
}

void PositionOffsetRandomizer::OnCreate() {
    Vec3 position = Object().Position();
    // The cosmetic generator: where a kite flies must not change which room follows, nor a prop's timing.
    for (int axis = 0; axis < 3; ++axis) position[axis] += Random::Cosmetic().Range(offsetFrom[axis], offsetTo[axis]);
    Object().SetPosition(position);
}

void SetWorldPosition::Describe(Fields<SetWorldPosition>& fields) {
    fields.Add("zWorldPosition", &SetWorldPosition::zWorldPosition)
        .Bindable("SetPosition", &SetWorldPosition::SetPosition);
}

void SetWorldPosition::SetPosition() {
    Object().SetPosition({Vec2(Object().Position()), zWorldPosition});
}

void ColliderScaler::Describe(Fields<ColliderScaler>& fields) {
    fields.Add("BottomPoint", &ColliderScaler::BottomPoint).Add("TopPoint", &ColliderScaler::TopPoint);
}

void ColliderScaler::OnCreate() {
    Vec3 scale = Object().LocalScale();
    // Points at (0, 0, 0) and (3, 4, 0) give a scale of 5. The distance is in world units but the
    // scale is local, so it fits only under parents that are not scaled.
    scale.x = glm::distance(BottomPoint->Position(), TopPoint->Position());
    Object().SetLocalScale(scale);
}

}  // namespace game
