/*
 * Keeps the enabled cameras in one shared list and converts between world, view and screen. View
 * space is left-handed with z running forward from the object's position, and the object's scale
 * plays no part. HalfView gives the extent of the view at a distance, and both point conversions
 * and the orthographic projection build on it.
 */
#include "engine/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/application.h"
#include "engine/scene/engine.h"
#include "engine/scene/registry.h"

namespace engine {
namespace {

const Registered<Camera> registered;

struct RunningCameras : System {
    std::vector<Camera*> cameras;
};

}  // namespace

void Camera::Describe(Fields<Camera>& fields) {
    fields.Add("fieldOfView", &Camera::_fieldOfView)
        .Add("orthographic", &Camera::_orthographic)
        .Add("orthographicSize", &Camera::_orthographicSize)
        .Add("near", &Camera::_near)
        .Add("far", &Camera::_far)
        .Add("depth", &Camera::_depth)
        .Add("layers", &Camera::_layers)
        .Add("background", &Camera::_background);
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = Engine::System<RunningCameras>().cameras;
    // This sorts a copy, so the shared list keeps its order of enabling; the stable sort keeps
    // that order among equal depths.
    std::ranges::stable_sort(cameras, {}, &Camera::Depth);
    return cameras;
}

Camera* Camera::Main() {
    Camera* first = nullptr;
    for (Camera* camera : Engine::System<RunningCameras>().cameras)
        if (!camera->_orthographic && (!first || camera->_depth < first->_depth)) first = camera;
    return first;
}

void Camera::OnEnable() {
    Engine::System<RunningCameras>().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Engine::System<RunningCameras>().cameras, this);
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    _near = nearPlane;
    _far = farPlane;
}

bool Camera::Sees(ELayer layer) const {
    if (_layers.empty()) return layer != ELayer::UI && layer != ELayer::Overlay;
    return std::ranges::find(_layers, layer) != _layers.end();
}

float Camera::Aspect() const {
    return _aspect.value_or(Screen::Size().x / Screen::Size().y);
}

Vec2 Camera::HalfView(float distance) const {
    // At 60 degrees a distance of 10 gives 10 * tan(30 degrees), about 5.77; an orthographic view
    // is the same at any distance.
    const float height = _orthographic ? _orthographicSize : distance * std::tan(glm::radians(_fieldOfView) / 2);
    return {height * Aspect(), height};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 seen = glm::conjugate(Object().Rotation()) * (world - Object().Position());
    const Vec2 half = HalfView(seen.z);
    // A point level with the eye has no perspective image, so the middle of the screen is given
    // instead of dividing by zero.
    if (half.y == 0) return {Screen::Size() / 2.0f, seen.z};
    // On a screen 800 wide, a point halfway from the centre to the right edge gives (0.5 + 1) *
    // 800 / 2 = 600.
    return {(Vec2(seen) / half + 1.0f) * Screen::Size() / 2.0f, seen.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Vec2 seen = (Vec2(screen) / Screen::Size() * 2.0f - 1.0f) * HalfView(screen.z);
    return Object().Position() + Object().Rotation() * Vec3(seen, screen.z);
}

Mat4 Camera::ViewMatrix() const {
    // Points are first moved by the negated position and then turned back; a unit quaternion's
    // conjugate is its inverse.
    return glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 half = HalfView(_near);
    return _orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, _near, _far)
                         : glm::perspectiveLH_NO(glm::radians(_fieldOfView), Aspect(), _near, _far);
}

}  // namespace engine
