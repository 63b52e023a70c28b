#pragma once

#include "engine/core/math.h"

namespace engine {

class AssetNode;

// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
};

// A place in a rectangle.
enum class EAlign { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// The value indexes a Vec2.
enum class EDirection { Horizontal, Vertical };

inline Rect Inset(const Rect& rect, const Insets& by) {
    return {rect.min + Vec2(by.left, by.bottom), rect.max - Vec2(by.right, by.top)};
}

// (0, 0) is the bottom-left corner, (1, 1) the top-right.
inline Vec2 PointAt(const Rect& rect, Vec2 fraction) {
    return rect.min + rect.Size() * fraction;
}

// A rectangle of that size whose point at `fraction` lies on the same point of `area`.
inline Rect Aligned(const Rect& area, Vec2 size, Vec2 fraction) {
    const Vec2 min = PointAt(area, fraction) - size * fraction;
    return {min, min + size};
}

inline Vec2 Fraction(EAlign align) {
    const int column = static_cast<int>(align) % 3;
    const int row = static_cast<int>(align) / 3;
    return Vec2(column, 2 - row) * 0.5f;
}

void Read(const AssetNode& node, Insets& value);  // [left, top, right, bottom], [x, y], or one number for all
void Read(const AssetNode& node, EAlign& value);  // "top-left", "top", ...
void Read(const AssetNode& node, EDirection& value);

}  // namespace engine
