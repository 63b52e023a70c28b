/*
 * Sets the vertical field of view once, on the first frame, from the designed horizontal one, with
 * minFov as the floor.
 */
#include "game/play/camera/camera_fov_adjuster.h"

#include "engine/core/application.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"

namespace game {

static const Registered<CameraFovAdjuster> registered;

void CameraFovAdjuster::Describe(Fields<CameraFovAdjuster>& fields) {
    fields.Add("defaultFov", &CameraFovAdjuster::defaultFov)
        .Add("minFov", &CameraFovAdjuster::minFov)
        .Add("defaultWidth", &CameraFovAdjuster::defaultWidth)
        .Add("defaultHeight", &CameraFovAdjuster::defaultHeight);
}

void CameraFovAdjuster::OnFirstFrame() {
    const Vec2 designed(defaultWidth, defaultHeight);
    const float halfWidth = std::tan(glm::radians(defaultFov) / 2) * designed.x / designed.y;
    // On 1080 by 2160 the half width of 0.325 becomes a half height of 0.65, which is about 66
    // degrees. A wider screen gives less than 60, and minFov wins.
    const float vertical = glm::degrees(2 * std::atan(halfWidth * Screen::Size().y / Screen::Size().x));
    Object().Get<Camera>().SetFieldOfView(std::max(minFov, vertical));
}

}  // namespace game
