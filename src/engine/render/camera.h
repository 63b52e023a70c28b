#pragma once

#include <optional>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// Looks along its object's z axis and fills the screen. Cameras draw by rising depth, each over those before it.
class Camera : public Component {
public:
    static void Describe(Fields<Camera>& fields);

    // The running cameras, in drawing order.
    static std::vector<Camera*> All();
    // The first running camera with perspective; null when there is none.
    static Camera* Main();

    float FieldOfView() const { return _fieldOfView; }  // vertical, degrees
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    float OrthographicSize() const { return _orthographicSize; }  // half the height that it sees
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float NearPlane() const { return _near; }
    float FarPlane() const { return _far; }
    void SetClipPlanes(float nearPlane, float farPlane);
    int Depth() const { return _depth; }
    void SetDepth(int depth) { _depth = depth; }
    bool Sees(ELayer layer) const;
    void SetLayers(std::vector<ELayer> layers) { _layers = std::move(layers); }
    // What the screen is wiped with before this camera draws; none keeps the cameras before it.
    const std::optional<Color>& Background() const { return _background; }
    // Width over height: the screen's, unless it is set.
    float Aspect() const;
    void SetAspect(float aspect) { _aspect = aspect; }

    Vec3 Right() const { return Object().Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Object().Rotation() * Vec3(0, 1, 0); }
    Vec3 Forward() const { return Object().Rotation() * Vec3(0, 0, 1); }

    // A screen point is logical pixels from the bottom-left corner, with z the distance along the view.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    // Half the width and height of what it sees at that distance.
    Vec2 HalfView(float distance) const;

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    float _fieldOfView = 60;
    bool _orthographic = false;
    float _orthographicSize = 5;
    float _near = 0.3f;
    float _far = 300;
    int _depth = 0;
    std::vector<ELayer> _layers;  // empty: all but UI and Overlay
    std::optional<Color> _background;
    std::optional<float> _aspect;
};

}  // namespace engine
