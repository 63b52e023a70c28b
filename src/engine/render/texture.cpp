/*
 * Holds pictures in memory, reads them from PNG files and writes them back. While `_file` is set,
 * the file holds the same pixels, so `_pixels` may be empty and Pixels fills it on demand.
 * EditPixels and Resize clear `_file` and raise `_version`, which also makes IsOpaque look again.
 * LoadTexture shares one picture per file through a map.
 */
#include "engine/render/texture.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <stdexcept>

#include "engine/scene/assets.h"

namespace engine {

// `_pixels` is sized by BytesPerPixel, which reads `_format`, so the format must stay declared
// before it. The cast makes the product a size_t, which large pictures need, and the bytes start
// at 0.
Texture::Texture(int width, int height, Format format)
    : _width(width), _height(height), _format(format), _pixels(static_cast<size_t>(width) * height * BytesPerPixel()) {}

namespace {

// Four bytes a pixel.
std::vector<uint8_t> ReadPng(const std::filesystem::path& file, int& width, int& height) {
    int channels = 0;
    // The pointer frees the library's buffer even if copying it into the vector throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(file.c_str(), &width, &height, &channels, 4),
                                                           stbi_image_free);
    if (!pixels) throw std::runtime_error(fmt::format("{}: {}", file.string(), stbi_failure_reason()));
    return {pixels.get(), pixels.get() + static_cast<size_t>(width) * height * 4};
}

}  // namespace

std::shared_ptr<Texture> Texture::FromPng(const std::filesystem::path& file) {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels = ReadPng(file, width, height);
    // Made with size 0 so that no blank pixels are allocated only to be replaced.
    const auto texture = std::make_shared<Texture>(0, 0);
    texture->_width = width;
    texture->_height = height;
    texture->_pixels = std::move(pixels);
    texture->_file = file;
    return texture;
}

std::shared_ptr<Texture> Texture::FromPngWhenUsed(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    // Only the file's header is looked at, so damaged pixel data first shows up as an exception
    // from Pixels.
    if (!stbi_info(file.c_str(), &width, &height, &channels))
        throw std::runtime_error(fmt::format("{}: {}", file.string(), stbi_failure_reason()));
    const auto texture = std::make_shared<Texture>(0, 0);
    texture->_width = width;
    texture->_height = height;
    texture->_file = file;
    return texture;
}

std::span<const uint8_t> Texture::Pixels() const {
    if (_pixels.empty() && !_file.empty()) {
        int width = 0, height = 0;
        std::vector<uint8_t> pixels = ReadPng(_file, width, height);
        // Callers compute offsets from the width and height they were given earlier, so a file of
        // another size cannot stand in.
        if (width != _width || height != _height)
            throw std::runtime_error(fmt::format("{} has changed since it was read", _file.string()));
        _pixels = std::move(pixels);
    }
    return _pixels;
}

std::vector<uint8_t> Texture::TakePixels() const {
    Pixels();
    // Moving the pixels out leaves `_pixels` empty, and the next call to Pixels reads the file
    // again. Without a file these are the only pixels, so they are copied.
    return _file.empty() ? _pixels : std::exchange(_pixels, {});
}

// Through a stream, because the library's own file writer does not notice a full disk.
void Texture::SavePng(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    stbi_write_force_png_filter = 2;  // trying all five filters on every row takes twice as long for little gain
    const bool encoded =
        out && stbi_write_png_to_func(write, &out, _width, _height, BytesPerPixel(), Pixels().data(), 0) != 0;
    // A failed write leaves the stream in a failed state, and flushing brings out errors for bytes
    // still in its buffer.
    if (!encoded || !out.flush()) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

std::span<uint8_t> Texture::EditPixels() {
    // Loads the pixels before the link to the file is cut; afterwards they could not be fetched.
    // The version rises now, not when the caller writes, so later changes need a new call.
    Pixels();
    _file.clear();
    ++_version;
    return _pixels;
}

void Texture::Paste(const Texture& source, int x, int y) {
    if (source._format != _format) throw std::invalid_argument("pictures of different formats cannot be pasted");
    const int left = std::max(x, 0);
    // A source 10 wide pasted at x = -3 into a picture 20 wide gives left = 0 and width = 7, and
    // each row is read from source column 3 on.
    const int width = std::min(x + source._width, _width) - left;
    if (width <= 0) return;
    EditPixels();
    const ptrdiff_t bytes = BytesPerPixel();
    for (int row = std::max(y, 0); row < std::min(y + source._height, _height); ++row) {
        std::copy_n(source.Pixels().begin() + ((row - y) * source._width + left - x) * bytes, width * bytes,
                    _pixels.begin() + (row * _width + left) * bytes);
    }
}

bool Texture::IsOpaque() const {
    if (_opaqueVersion != _version) {
        const std::span<const uint8_t> pixels = Pixels();
        const size_t stride = BytesPerPixel();
        // A picture without pixels hides nothing. Otherwise the last byte of each pixel is
        // checked, 3, 7, 11 and so on for Rgba, up to the first that is not 255.
        _opaque = _width > 0 && _height > 0;
        for (size_t alpha = stride - 1; _opaque && alpha < pixels.size(); alpha += stride)
            _opaque = pixels[alpha] == 255;
        _opaqueVersion = _version;
    }
    return _opaque;
}

void Texture::Resize(int width, int height) {
    Texture resized(width, height, _format);
    // Must come before the new size is stored, since it may read the file, and Pixels compares
    // that with the old size. Added area stays transparent.
    resized.Paste(*this, 0, 0);
    _width = width;
    _height = height;
    _pixels = std::move(resized._pixels);
    _file.clear();
    ++_version;
}

std::shared_ptr<const Texture> LoadTexture(std::string_view name) {
    static std::map<std::filesystem::path, std::shared_ptr<const Texture>> loaded;
    const auto file = Assets::FindFile(fmt::format("{}.png", name));
    if (!file) throw AssetError(fmt::format("there is no picture \"{}\"", name));
    // If reading throws, the entry stays null and the next call tries again. A loaded picture is
    // held here until the program ends.
    std::shared_ptr<const Texture>& texture = loaded[*file];
    if (!texture) texture = Texture::FromPngWhenUsed(*file);
    return texture;
}

void Read(const AssetNode& node, std::shared_ptr<const Texture>& texture) {
    if (node.IsNull()) return texture.reset();
    const std::string& name = node.AsText();
    try {
        // When this throws, `texture` keeps what it held before.
        texture = LoadTexture(name);
    } catch (const std::runtime_error& error) {
        node.Fail(error.what());
    }
}

}  // namespace engine
