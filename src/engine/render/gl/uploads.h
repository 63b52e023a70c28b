#pragma once

#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/gl/handle.h"

namespace engine::gl {

// A picture of half the width and height, each pixel the mean of a block of 2 x 2; a last odd row or column is dropped,
// and a side of 1 stays 1. Pixels are of `channels` bytes, top row first.
std::vector<uint8_t> HalvedPixels(std::span<const uint8_t> pixels, int width, int height, int channels);

// Vertices and their indices in the graphics context.
class TriangleBuffer {
public:
    void Fill(const Mesh& mesh);
    void Fill(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices);
    void Draw(uint32_t firstIndex, uint32_t indexCount) const;

private:
    void Store(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage);

    VertexArrayHandle _layout;
    BufferHandle _vertices;
    BufferHandle _indices;
};

// The graphics context's copies of meshes and textures, made when they are first drawn.
class Uploads {
public:
    Uploads();

    // Draws the item's section with the program in use. A mirrored object keeps its outside outside.
    void DrawMesh(const DrawList::Item& item);
    // Makes ready, side by side, the pixels of those pictures that are still to be uploaded, so that the uploads of a
    // picture that shows many new ones at once do not each wait for the last: decoding a picture from its file and
    // making its mipmaps are most of an upload. They are kept until the picture is bound.
    void Prepare(std::span<const Texture* const> textures);
    // To texture unit 0.
    void Bind(const Texture& texture, bool repeat);

    // The pixels of a picture and of its mipmaps, premultiplied, largest first.
    using Levels = std::vector<std::vector<uint8_t>>;
    // Frees the copies of what the game has let go of.
    void Sweep();

private:
    struct MeshCopy {
        std::weak_ptr<const Mesh> original;
        TriangleBuffer triangles;
    };
    struct TextureCopy {
        std::weak_ptr<const Texture> original;
        uint64_t version = 0;
        std::optional<TextureHandle> name;
    };

    bool IsCurrent(const Texture& texture) const;

    std::unordered_map<uint64_t, MeshCopy> _meshes;
    std::unordered_map<const Texture*, TextureCopy> _textures;
    std::unordered_map<const Texture*, Levels> _prepared;
    SamplerHandle _clamping;
    SamplerHandle _repeating;
};

}  // namespace engine::gl
