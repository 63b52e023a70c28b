/*
 * Copies meshes and textures into the graphics context when they are first drawn, and finds the
 * copies again on later draws. DrawMesh fills a triangle buffer once per mesh; Bind uploads a
 * texture anew when its version has changed. Prepare may run before Bind to compute mipmaps on
 * several threads, while the GL calls stay on the calling one. Sweep drops the copies whose
 * originals are gone, which weak pointers reveal.
 */
#include "engine/render/gl/uploads.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <future>

#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::gl {
namespace {

// With a buffer bound, GL takes this pointer argument as an offset in bytes into it.
const void* AtOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

template <class Vertex>
void DescribeAttribute(GLuint location, GLint floats, size_t offset) {
    // Recorded in the bound vertex array, for the bound array buffer, so Store has to run first.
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
    // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. Alpha 255
    // leaves a colour as it is, and alpha 0 makes it black.
    for (size_t i = 0; i < pixels.size(); i += 4)
        for (size_t k = i; k < i + 3; ++k) pixels[k] = static_cast<uint8_t>((pixels[k] * pixels[i + 3] + 127) / 255);
}

bool IsCoverage(const Texture& texture) {
    return texture.PixelFormat() == Texture::Format::Coverage;
}

int LevelCount(const Texture& texture) {
    // Smaller mipmaps of an atlas would run its glyphs together.
    const auto longest = static_cast<unsigned>(std::max(texture.Width(), texture.Height()));
    // The bit width less one is how often the longest side can be halved before it reaches 1, and
    // GL refuses storage with more levels than that allows. A side of 256 could be halved 8 times
    // but is held to 4, giving 5 levels; a side of 4 gives 3.
    return 1 + std::min(IsCoverage(texture) ? 1 : 4, static_cast<int>(std::bit_width(longest)) - 1);
}

bool IsEmpty(const Texture& texture) {
    return texture.Width() == 0 || texture.Height() == 0;
}

// The mipmaps are made here rather than by the driver, which in software builds a program for each size and format
// of texture, and so spent most of the first picture on it.
Uploads::Levels MakeLevels(const Texture& texture) {
    // Nothing in here calls GL, so Prepare can run it on threads that have no context.
    Uploads::Levels levels{texture.TakePixels()};
    // Done before halving, so that the smaller levels average colours already weighted by their
    // alpha.
    Premultiply(levels.front());
    int width = texture.Width(), height = texture.Height();
    for (int i = 1; i < LevelCount(texture); ++i) {
        levels.push_back(HalvedPixels(levels.back(), width, height, texture.BytesPerPixel()));
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    return levels;
}

// The storage of all levels is made at once: level by level, the driver would copy what it has each time that the
// chain grows. An atlas is uploaded from its own pixels, which it keeps.
void Upload(const Texture& texture, std::optional<Uploads::Levels> levels) {
    const bool coverage = IsCoverage(texture);
    int width = texture.Width();
    int height = texture.Height();
    // GL does not accept storage with a side of 0.
    if (IsEmpty(texture)) return;  // nothing to draw, like a texture never given a picture
    const int count = LevelCount(texture);
    glTexStorage2D(GL_TEXTURE_2D, count, coverage ? GL_R8 : GL_RGBA8, width, height);
    if (!coverage && !levels) levels = MakeLevels(texture);
    // Declared outside the loop because the span of pixels points into it during the upload.
    std::vector<uint8_t> halved;
    // Coverage has one byte per pixel, and with the default alignment of 4 a row of, say, 30 bytes
    // would be read as 32.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    for (int i = 0; i < count; ++i) {
        std::span<const uint8_t> pixels;
        if (!coverage) {
            pixels = levels->at(static_cast<size_t>(i));
        } else if (i == 0) {
            pixels = texture.Pixels();
        } else {
            // Coverage has two levels at most, so this is level 1 and halving the original is
            // enough.
            halved = HalvedPixels(texture.Pixels(), texture.Width(), texture.Height(), 1);
            pixels = halved;
        }
        glTexSubImage2D(GL_TEXTURE_2D, i, 0, 0, width, height, coverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
        width = std::max(width / 2, 1);
        height = std::max(height / 2, 1);
    }
    // Coverage is stored in red alone. Read through this swizzle it fills all four channels, so a
    // value of 255 looks like opaque white and 0 like nothing, premultiplied as the pictures are.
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
        // The clamp matters only for a side of 1, where 2 * x + 1 would point past the end; the
        // single column or row then counts twice. For longer sides the highest position read is
        // already inside.
        return pixels[(static_cast<size_t>(std::min(y, height - 1)) * width + std::min(x, width - 1)) * channels +
                      channel];
    };
    for (int y = 0; y < halfHeight; ++y)
        for (int x = 0; x < halfWidth; ++x)
            for (int c = 0; c < channels; ++c) {
                const int sum = at(2 * x, 2 * y, c) + at(2 * x + 1, 2 * y, c) + at(2 * x, 2 * y + 1, c) +
                                at(2 * x + 1, 2 * y + 1, c);
                // Adding 2 rounds to the nearest value: 10, 11, 11 and 11 sum to 43, and 45 / 4
                // gives 11.
                half[(static_cast<size_t>(y) * halfWidth + x) * channels + c] = static_cast<uint8_t>((sum + 2) / 4);
            }
    return half;
}

void TriangleBuffer::Fill(const Mesh& mesh) {
    // Leaves the layout and the vertex buffer bound, which the descriptions below attach to. The
    // locations must match those in the shaders that draw meshes.
    Store(std::as_bytes(mesh.Vertices()), mesh.Indices(), GL_STATIC_DRAW);
    DescribeAttribute<MeshVertex>(0, 3, offsetof(MeshVertex, position));
    DescribeAttribute<MeshVertex>(1, 3, offsetof(MeshVertex, normal));
    DescribeAttribute<MeshVertex>(2, 2, offsetof(MeshVertex, uv));
    DescribeAttribute<MeshVertex>(3, 4, offsetof(MeshVertex, color));
    DescribeAttribute<MeshVertex>(4, 1, offsetof(MeshVertex, glow));
}

void TriangleBuffer::Fill(std::span<const FlatVertex> vertices, std::span<const uint32_t> indices) {
    Store(std::as_bytes(vertices), indices, GL_STREAM_DRAW);
    // Location 1 holds the uv here but the normal in a mesh, so the two kinds of vertices need
    // different shaders.
    DescribeAttribute<FlatVertex>(0, 3, offsetof(FlatVertex, position));
    DescribeAttribute<FlatVertex>(1, 2, offsetof(FlatVertex, uv));
    DescribeAttribute<FlatVertex>(2, 4, offsetof(FlatVertex, color));
}

void TriangleBuffer::Store(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage) {
    // The layout comes first because it remembers the index buffer bound while it is active. In
    // another order, the indices would go to whichever layout was bound before.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void TriangleBuffer::Draw(uint32_t firstIndex, uint32_t indexCount) const {
    glBindVertexArray(_layout);
    // The offset is in bytes: a first index of 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   AtOffset(firstIndex * sizeof(uint32_t)));
}

Uploads::Uploads() {
    // Wrapping lives in samplers, not in the textures, so one texture can be clamped in one draw
    // and repeated in the next without a second copy.
    SetUpSampler(_clamping, GL_CLAMP_TO_EDGE);
    SetUpSampler(_repeating, GL_REPEAT);
}

void Uploads::DrawMesh(const DrawList::Item& item) {
    const auto [entry, isNew] = _meshes.try_emplace(item.mesh->Id());
    MeshCopy& copy = entry->second;
    if (isNew) {
        // The mesh has to be owned by a shared pointer; otherwise this one is empty, and Sweep
        // would take the copy for an orphan.
        copy.original = item.mesh->weak_from_this();
        copy.triangles.Fill(*item.mesh);
        // Only after Fill has read the geometry. Later draws take nothing but the sections from
        // the mesh.
        item.mesh->LetGoOfGeometry();
    }
    // With z running into the screen, a triangle that faces the camera runs clockwise.
    glFrontFace(glm::determinant(glm::mat3(item.world)) > 0 ? GL_CW : GL_CCW);
    const Mesh::Section& section = item.mesh->Sections()[item.section];
    copy.triangles.Draw(section.firstIndex, section.indexCount);
}

bool Uploads::IsCurrent(const Texture& texture) const {
    const auto found = _textures.find(&texture);
    // The key is an address, which a new texture may get after an old one is destroyed. The
    // expired pointer tells them apart, and the version shows whether the pixels have changed
    // since the upload.
    return found != _textures.end() && !found->second.original.expired() && found->second.version == texture.Version();
}

void Uploads::Prepare(std::span<const Texture* const> textures) {
    std::vector<const Texture*> due;
    for (const Texture* texture : textures)
        if (!IsCoverage(*texture) && !IsEmpty(*texture) && !IsCurrent(*texture) && !_prepared.contains(texture) &&
            std::ranges::find(due, texture) == due.end())
            due.push_back(texture);
    // A single texture gains nothing from threads, and Bind makes its levels itself.
    if (due.size() < 2) return;
    // A few at a time, so that the pixels waiting for their upload stay few.
    constexpr size_t kAtOnce = 4;
    for (size_t first = 0; first < due.size(); first += kAtOnce) {
        std::vector<std::future<Levels>> made;
        // The first of each group is left for this thread. Of six textures, 1 to 3 go to other
        // threads while 0 is made here, then 5 goes to another while 4 is made here.
        for (size_t i = first + 1; i < std::min(first + kAtOnce, due.size()); ++i)
            made.push_back(std::async(std::launch::async, [texture = due[i]] { return MakeLevels(*texture); }));
        _prepared.emplace(due[first], MakeLevels(*due[first]));
        for (size_t i = first + 1; i < std::min(first + kAtOnce, due.size()); ++i)
            _prepared.emplace(due[i], made[i - first - 1].get());
    }
}

void Uploads::Bind(const Texture& texture, bool repeat) {
    const bool current = IsCurrent(texture);
    TextureCopy& copy = _textures[&texture];
    if (!current) copy.name.emplace();  // the storage of a texture cannot be made again
    // Upload works on the bound texture, so this has to come before it.
    glBindTexture(GL_TEXTURE_2D, *copy.name);
    glBindSampler(0, repeat ? _repeating : _clamping);
    if (current) return;
    copy.original = texture.weak_from_this();
    copy.version = texture.Version();
    std::optional<Levels> levels;
    // Taken out of the map, so the pixels are freed once they are uploaded. Without prepared
    // levels, Upload makes them.
    if (auto prepared = _prepared.extract(&texture)) levels = std::move(prepared.mapped());
    Upload(texture, std::move(levels));
}

void Uploads::Sweep() {
    // The weak pointers keep nothing alive, so a copy goes at the first sweep after its original's
    // last owner has let go.
    const auto isOrphan = [](const auto& entry) { return entry.second.original.expired(); };
    std::erase_if(_meshes, isOrphan);
    std::erase_if(_textures, isOrphan);
    _prepared.clear();  // for a picture that was not drawn after all
}

}  // namespace engine::gl
