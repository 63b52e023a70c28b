#include "engine/render/gl/uploads.h"

#include <algorithm>
#include <bit>
#include <cstddef>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::gl {
namespace {

const void* AtOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

template <class Vertex>
void DescribeAttribute(GLuint location, GLint floats, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, sizeof(Vertex), AtOffset(offset));
}

void SetUpSampler(GLuint sampler, GLint wrap) {
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
}

// Filtering straight alpha would bleed the colour of invisible pixels into an edge.
void Premultiply(std::span<uint8_t> pixels) {
    for (size_t i = 0; i < pixels.size(); i += 4)
        for (size_t k = i; k < i + 3; ++k) pixels[k] = static_cast<uint8_t>((pixels[k] * pixels[i + 3] + 127) / 255);
}

// The mipmaps are made here rather than by the driver, which in software builds a program for each size and format
// of texture, and so spent most of the first picture on it. The storage of them all is made at once: level by level,
// the driver would copy what it has each time that the chain grows.
void Upload(const Texture& texture) {
    const bool coverage = texture.PixelFormat() == Texture::Format::Coverage;
    const int channels = texture.BytesPerPixel();
    int width = texture.Width();
    int height = texture.Height();
    if (width == 0 || height == 0) return;  // nothing to draw, like a texture never given a picture
    // Smaller mipmaps of an atlas would run its glyphs together.
    const int levels =
        1 + std::min(coverage ? 1 : 4, static_cast<int>(std::bit_width(unsigned(std::max(width, height)))) - 1);
    glTexStorage2D(GL_TEXTURE_2D, levels, coverage ? GL_R8 : GL_RGBA8, width, height);
    std::vector<uint8_t> level = coverage ? std::vector<uint8_t>() : texture.TakePixels();
    if (!coverage) Premultiply(level);
    std::span<const uint8_t> pixels = coverage ? texture.Pixels() : level;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int i = 0; i < levels; ++i) {
        if (i > 0) {
            level = HalvedPixels(pixels, width, height, channels);
            pixels = level;
            width = std::max(width / 2, 1);
            height = std::max(height / 2, 1);
        }
        glTexSubImage2D(GL_TEXTURE_2D, i, 0, 0, width, height, coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, coverage ? GL_RED : GL_GREEN);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, coverage ? GL_RED : GL_BLUE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, coverage ? GL_RED : GL_ALPHA);
}

}  // namespace

std::vector<uint8_t> HalvedPixels(std::span<const uint8_t> pixels, int width, int height, int channels) {
    const int halfWidth = std::max(width / 2, 1);
    const int halfHeight = std::max(height / 2, 1);
    std::vector<uint8_t> half(static_cast<size_t>(halfWidth) * halfHeight * channels);
    const auto at = [&](int x, int y, int channel) {
        return pixels[(static_cast<size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1)) * channels +
                      channel];
    };
    for (int y = 0; y < halfHeight; ++y)
        for (int x = 0; x < halfWidth; ++x)
            for (int c = 0; c < channels; ++c) {
                const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                at(2 * x + 1, 2 * y + 1, c);
                half[(static_cast<size_t>(y) * halfWidth + x) * channels + c] = static_cast<uint8_t>((sum + 2) / 4);
            }
    return half;
}

void TriangleBuffer::Fill(const Mesh& mesh) {
    Store(std::as_bytes(mesh.Vertices()), mesh.Indices(), GL_STATIC_DRAW);
    DescribeAttribute<MeshVertex>(0, 3, offsetof(MeshVertex, position));
    DescribeAttribute<MeshVertex>(1, 3, offsetof(MeshVertex, normal));
    DescribeAttribute<MeshVertex>(2, 2, offsetof(MeshVertex, uv));
    DescribeAttribute<MeshVertex>(3, 4, offsetof(MeshVertex, color));
    DescribeAttribute<MeshVertex>(4, 1, offsetof(MeshVertex, glow));
}

void TriangleBuffer::Fill(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices) {
    Store(std::as_bytes(vertices), indices, GL_STREAM_DRAW);
    DescribeAttribute<FlatVertex>(0, 3, offsetof(FlatVertex, position));
    DescribeAttribute<FlatVertex>(1, 2, offsetof(FlatVertex, uv));
    DescribeAttribute<FlatVertex>(2, 4, offsetof(FlatVertex, color));
}

void TriangleBuffer::Store(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) {
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void TriangleBuffer::Draw(uint32_t firstIndex, uint32_t indexCount) const {
    glBindVertexArray(_layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   AtOffset(firstIndex * sizeof(uint32_t)));
}

Uploads::Uploads() {
    SetUpSampler(_clamping, GL_CLAMP_TO_EDGE);
    SetUpSampler(_repeating, GL_REPEAT);
}

void Uploads::DrawMesh(const DrawList::Item& item) {
    const auto [entry, isNew] = _meshes.try_emplace(item.mesh->Id());
    MeshCopy& copy = entry->second;
    if (isNew) {
        copy.original = item.mesh->weak_from_this();
        copy.triangles.Fill(*item.mesh);
        item.mesh->LetGoOfGeometry();
    }
    // With z running into the screen, a triangle that faces the camera runs clockwise.
    glFrontFace(glm::determinant(glm::mat3(item.world)) > 0 ? GL_CW : GL_CCW);
    const Mesh::Section& section = item.mesh->Sections()[item.section];
    copy.triangles.Draw(section.firstIndex, section.indexCount);
}

void Uploads::Bind(const Texture& texture, bool repeat) {
    TextureCopy& copy = _textures[&texture];
    const bool current = !copy.original.expired() && copy.version == texture.Version();
    if (!current) copy.name.emplace();  // the storage of a texture cannot be made again
    glBindTexture(GL_TEXTURE_2D, *copy.name);
    glBindSampler(0, repeat ? _repeating : _clamping);
    if (current) return;
    copy.original = texture.weak_from_this();
    copy.version = texture.Version();
    Upload(texture);
}

void Uploads::Sweep() {
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(_meshes, isOrphan);
    std::erase_if(_textures, isOrphan);
}

}  // namespace engine::gl
