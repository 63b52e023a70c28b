#include "engine/render/bounds.h"

namespace engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center(matrix * Vec4(Center(), 1));
    const glm::mat3 spread(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    const Vec3 extent = spread * (Size() * 0.5f);
    return {center - extent, center + extent};
}

Bounds Bounds::Projected(const Mat4& viewProjection) const {
    if (IsEmpty()) return {};
    Bounds projected;
    int behindEye = 0;
    for (int i = 0; i < 8; ++i) {
        const Vec4 point = viewProjection * Vec4(Corner(i), 1);
        if (point.w > 0) {
            projected.Add(Vec3(point) / point.w);
        } else {
            ++behindEye;
        }
    }
    // A box that reaches from behind the eye to before it can cover any part of the picture.
    return behindEye > 0 && behindEye < 8 ? kClipSpace : projected.Intersection(kClipSpace);
}

}  // namespace engine
