/*
 * Reads the small layout values from asset nodes: insets from numbers, places and directions from
 * keywords.
 */
#include "engine/ui/geometry.h"

#include "engine/scene/fields.h"
#include "engine/ui/keyword.h"

namespace engine {

void Read(const AssetNode& node, Insets& value) {
    if (node.IsList() && node.Items().size() == 4) {
        Vec4 edges;
        Read(node, edges);
        value = {edges[0], edges[1], edges[2], edges[3]};
    } else {
        Vec2 pair;
        Read(node, pair);
        // The pair is horizontal then vertical: [10, 20] gives 10 at left and right, 20 at top and
        // bottom.
        value = {pair.x, pair.y, pair.x, pair.y};
    }
}

void Read(const AssetNode& node, EAlign& value) {
    value = ReadKeyword<EAlign>(node);
}

void Read(const AssetNode& node, EDirection& value) {
    value = ReadKeyword<EDirection>(node);
}

}  // namespace engine
