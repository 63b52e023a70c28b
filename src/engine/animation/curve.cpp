/*
 * Reads curves from asset nodes and evaluates them. Read keeps the keys in order of time, which
 * EvaluateAll needs for its binary search; it then blends the two keys around the time by the ease
 * of the later one.
 */
#include "engine/animation/curve.h"

#include "engine/scene/fields.h"

namespace engine {
namespace {

Curve::Key ReadKey(const AssetNode& node) {
    const std::vector<AssetNode> parts = node.Items();
    if (parts.size() != 2 && parts.size() != 3) node.Fail("expected [time, value] or [time, value, ease]");
    Curve::Key key{.value = ReadChannels(parts[1])};
    Read(parts[0], key.time);
    if (parts.size() == 3) Read(parts[2], key.ease);
    return key;
}

}  // namespace

Curve::Curve(std::initializer_list<Vec2> points) {
    for (const Vec2& point : points) _keys.push_back({point.x, Vec4(point.y)});
}

Vec4 Curve::EvaluateAll(float time) const {
    if (_keys.empty()) return Vec4(0);
    // Finds the first key after `time`, so of two keys at the same time the second wins there,
    // which makes a jump. The two times blended below always differ.
    const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::time);
    if (next == _keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == _keys.end()) return last.value;
    return Lerp(last.value, next->value, Eased(next->ease, InverseLerp(last.time, next->time, time)));
}

void Read(const AssetNode& node, Curve& curve) {
    const std::vector<AssetNode> items = node.Items();
    // Three bare values get a spacing of 1 / 2 and the times 0, 0.5 and 1. The inner max keeps a
    // single value from dividing by zero.
    const float spacing = 1 / std::max(static_cast<float>(items.size()) - 1, 1.0f);
    curve._keys.clear();
    for (const AssetNode& item : items) {
        const float evenTime = spacing * static_cast<float>(curve._keys.size());
        const Curve::Key key = item.IsList() ? ReadKey(item) : Curve::Key{evenTime, ReadChannels(item), Ease::Linear};
        // EndTime is 0 while there are no keys, so this also refuses a negative first time. Equal
        // times are allowed.
        if (key.time < curve.EndTime()) item.Fail("the times of keys must rise from 0");
        curve._keys.push_back(key);
    }
}

Vec4 ReadChannels(const AssetNode& node) {
    if (node.IsNumber()) return Vec4(static_cast<float>(node.AsNumber()));
    if (node.IsText()) {
        Color color;
        Read(node, color);
        return color.ToVec4();
    }
    if (!node.IsList()) return Vec4(node.AsBool() ? 1.0f : 0.0f);

    const std::vector<AssetNode> items = node.Items();
    if (items.size() > 4) node.Fail("expected at most four numbers");
    Vec4 channels(0);
    for (int i = 0; i < std::ssize(items); ++i) Read(items[i], channels[i]);
    return channels;
}

}  // namespace engine
