#pragma once

#include <initializer_list>
#include <vector>

#include "engine/animation/ease.h"
#include "engine/core/math.h"

namespace engine {

class AssetNode;

// A number, vector or colour over time. Before its first key and after its last it keeps their values.
class Curve {
public:
    struct Key {
        float time = 0;
        Vec4 value{0};
        Ease ease = Ease::Smooth;  // of the stretch that ends at this key
    };

    Curve() = default;
    // Through the points (time, value), with flat tangents.
    Curve(std::initializer_list<Vec2> points);

    bool IsEmpty() const { return _keys.empty(); }
    float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }
    float Evaluate(float time) const { return EvaluateAll(time).x; }
    Vec4 EvaluateAll(float time) const;  // 0 when empty

    // Keys, [[0, 1], [0.3, 1.2, "OutBack"]], or bare values spread evenly over 0..1, [0, 1, 0].
    friend void Read(const AssetNode& node, Curve& curve);

private:
    std::vector<Key> _keys;
};

// A number (for all four channels), true or false, a list of up to four numbers, or a colour.
Vec4 ReadChannels(const AssetNode& node);

}  // namespace engine
