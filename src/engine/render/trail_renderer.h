#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/scene/component.h"

namespace engine {

// A ribbon, turned to the camera, along the way that its object has just come.
class TrailRenderer : public Component, public IDrawable {
public:
    static void Describe(Fields<TrailRenderer>& fields);

    // Seconds that a point of the ribbon lasts. At 0 or below the ribbon is gone and no new one is laid.
    float Lifetime() const { return _lifetime; }
    void SetLifetime(float seconds);
    void Clear() { _points.clear(); }
    int PointCount() const { return static_cast<int>(_points.size()); }

    void Draw(DrawList& list) override;

private:
    struct Point {
        Vec3 position;
        double laidAt;
    };

    void OnAfterFrame() override;
    void OnDisable() override { Clear(); }

    float _lifetime = 0.4f;
    Vec2 _width{0.2f, 0};                              // metres, at the head and at the tail
    std::vector<Color> _colors{kWhite, {1, 1, 1, 0}};  // spread from head to tail
    EBlend _blend = EBlend::Alpha;
    std::shared_ptr<const Texture> _texture;  // u runs from head to tail

    std::deque<Point> _points;  // newest first
};

}  // namespace engine
