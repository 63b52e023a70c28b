/*
 * Applies a layer to a whole scene subtree, parent before children, and picks ordinal endings from
 * a table.
 */
#include "game/data/helpers.h"

namespace game {

void SetLayerRecursively(SceneObject* object, ELayer layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (SceneObject* child : object->Children()) SetLayerRecursively(child, layer);
}

std::string GetEnding(int number) {
    constexpr const char* kEndings[] = {"st", "nd", "rd", "th"};
    // 1 takes index 0, "st", and 4 takes index 3, "th"; 0 and 5 fail the range test.
    return number >= 1 && number <= 4 ? kEndings[number - 1] : "";
}

}  // namespace game
