#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/geometry.h"

namespace engine {

class Texture;

// A picture from assets/sprites, or none; cheap to copy. The SVG's root element gives its size in canvas units and,
// as data-border="left top right bottom", the edges that keep their shape when it is stretched.
class Sprite {
public:
    Sprite() = default;
    // "icons/gem" or "sprites/icons/gem". Throws an AssetError when there is no such file.
    static Sprite Load(std::string_view name);

    explicit operator bool() const { return _data != nullptr; }
    bool operator==(const Sprite&) const = default;

    std::string Name() const;  // without "sprites/"
    Vec2 Size() const;
    Insets Border() const;
    bool IsSliced() const { return Border().Total() != Vec2(0); }
    // The pixels are read when they are first drawn.
    const Texture* Picture() const;

private:
    struct Data;
    std::shared_ptr<Data> _data;
};

void Read(const AssetNode& node, Sprite& value);

}  // namespace engine
