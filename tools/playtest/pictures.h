#pragma once

#include <span>
#include <string>

#include "engine/render/painter.h"
#include "engine/scene/template.h"

// Pictures without a window. The graphics context is opened for the first one and lasts as long as the engine.
namespace playtest {

engine::Painter& SharedPainter();

// The current frame at the logical size.
engine::Texture Shoot();

enum class EView {
    Corner,  // from the front, a little to the right and above
    Front,   // as the game's camera looks
};

// A template by itself on a floor of metre tiles, framed to fit. It never comes to life, so the game is not disturbed.
// Without a size the picture takes a shape that suits the model; a template that has a camera is then shown by that.
engine::Texture Preview(const engine::Template& source, EView view, std::optional<glm::ivec2> size = {});

// Pictures in rows, left to right, each in a cell the size of the largest.
engine::Texture ContactSheet(std::span<const engine::Texture> pictures, int columns);

}  // namespace playtest
