#pragma once

#include <vector>

#include "engine/render/drawable.h"
#include "engine/scene/component.h"

namespace engine {

// The light of a world. The defaults are a bright day, in which a sunlit top shows its colour exactly and the
// deepest shade keeps three quarters of it.
struct Lighting {
    Vec3 sunDirection{0.42f, -0.73f, 0.54f};  // the way its light travels
    Color sun{0.27f, 0.26f, 0.19f};
    Color sky{0.78f, 0.79f, 0.87f};     // falls on what faces up
    Color ground{0.76f, 0.75f, 0.75f};  // falls on what faces down
    Color haze = kClear;                // what distant things fade to; its alpha says how far
    Vec2 hazeRange{2, 40};              // the world z where the haze begins and where it is thickest
    float shadowFocus = 11.5f;          // metres ahead of the camera: the middle of the region that has shadows
    float shadowRadius = 8.5f;          // metres; 0 for no shadows
};

// Lights what a camera sees. Without one the defaults hold; of several the last in the hierarchy counts.
class Daylight : public Component, public IDrawable, public Lighting {
public:
    static void Describe(Fields<Daylight>& fields);
    void Draw(DrawList& list) override;
};

// A lamp: brightens what is near it and casts no shadow.
class Light : public Component, public IDrawable {
public:
    static void Describe(Fields<Light>& fields);

    Vec3 Radiance() const { return Vec3(_color.ToVec4()) * _intensity; }
    float Range() const { return _range; }

    void Draw(DrawList& list) override;

private:
    Color _color{1, 0.82f, 0.45f};
    float _intensity = 1;
    float _range = 3;  // metres
};

// A gradient behind everything, fixed to the screen.
class Sky : public Component, public IDrawable {
public:
    static void Describe(Fields<Sky>& fields);
    void Draw(DrawList& list) override;

private:
    std::vector<Color> _colors;  // spread from the top of the screen to the bottom
};

}  // namespace engine
